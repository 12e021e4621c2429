// The names file: its byte layout, the files it refuses, the cut of a typed
// name, and reading and writing it in a game root.
#include "world/names_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "tests/support/file_bytes.h"
#include "world/gamepath.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

// Built by hand: "Ana" and "Velmora House", the rest of each field left as
// it happens to be (here 0xEE, which must not matter).
Bytes golden() {
    // The 38 bytes are two fields of 19: a length byte, then room for 18 bytes of text. The CEO's
    // field starts at 0 and the company's at 19, so its text starts at 20. Bytes 4 to 18 and 33 to
    // 37 keep 0xEE.
    Bytes b(38, 0xEE);
    b[0] = 3;
    b[1] = 'A';
    b[2] = 'n';
    b[3] = 'a';
    b[19] = 13;
    const char* company = "Velmora House";
    for (int i = 0; i < 13; ++i) b[20 + i] = static_cast<std::uint8_t>(company[i]);
    return b;
}

TEST(NamesCodecTest, GoldenBytesDecodeAndEncodeBackWithTheSameMeaning) {
    SavedNames names;
    std::string why;
    ASSERT_TRUE(IGR_DecodeNames(golden(), names, why)) << why;
    EXPECT_EQ(names.ceo, "Ana");
    EXPECT_EQ(names.company, "Velmora House");

    const Bytes encoded = IGR_EncodeNames(names);
    ASSERT_EQ(encoded.size(), 38u);
    // The round trip keeps the meaning, not every byte: the encoder fills the unused rest of each
    // field with zeros, so the expected bytes start from zeros and not from golden().
    Bytes expected(38, 0);
    expected[0] = 3;
    expected[1] = 'A';
    expected[2] = 'n';
    expected[3] = 'a';
    expected[19] = 13;
    for (int i = 0; i < 13; ++i) expected[20 + i] = golden()[20 + i];
    EXPECT_EQ(encoded, expected);
}

TEST(NamesCodecTest, DamagedFilesAreRefusedWithTheirReasonAndChangeNothing) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    // 19 is the first length that no longer fits the 18 text bytes; 255 also shows that the length
    // byte is read as unsigned.
    Bytes ceoTooLong = golden();
    ceoTooLong[0] = 19;
    Bytes companyTooLong = golden();
    companyTooLong[19] = 255;
    const Case cases[] = {
        {"empty", {}, "0 bytes"},
        {"37 bytes", Bytes(37, 0), "37 bytes"},
        {"39 bytes", Bytes(39, 0), "39 bytes"},
        {"CEO length 19", ceoTooLong, "CEO's name is 19"},
        {"company length 255", companyTooLong, "company's name is 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preset values reveal a partial result. In the "company length 255" case the CEO's field
        // is still a valid "Ana", so both lengths must be checked before either name is stored.
        SavedNames names{"kept", "as it was"};
        std::string why;
        EXPECT_FALSE(IGR_DecodeNames(c.bytes, names, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(names, (SavedNames{"kept", "as it was"}));
    }
}

TEST(NamesCodecTest, LengthsZeroAndEighteenAreAccepted) {
    // Every text byte is 'x', so an empty CEO name can only come from its length byte of 0.
    Bytes b(38, 'x');
    b[0] = 0;
    b[19] = 18;
    SavedNames names{"a", "b"};
    std::string why;
    ASSERT_TRUE(IGR_DecodeNames(b, names, why)) << why;
    EXPECT_EQ(names.ceo, "");
    EXPECT_EQ(names.company, std::string(18, 'x'));
}

TEST(NamesCodecTest, NamesAreCutToEighteenBytesNeverInsideACharacter) {
    struct Case {
        const char* name;
        std::string text;
        std::string cut;
    };
    const std::string e = "\xC3\xA9";          // é, two bytes
    const std::string euro = "\xE2\x82\xAC";   // €, three bytes
    const std::string face = "\xF0\x9F\x98\x80";  // four bytes
    // The limit counts bytes: 16 + 2 = 18 still fits, while 17 + 2, 16 + 3 and 15 + 4 all make 19,
    // so the last character goes whole. A lone 0xE9 looks like the start of a three-byte character
    // but has no continuation bytes after it; such text is cut at exactly 18.
    const Case cases[] = {
        {"short ASCII", "Mara", "Mara"},
        {"ASCII cut", std::string(25, 'q'), std::string(18, 'q')},
        {"two-byte at the edge fits", std::string(16, 'a') + e + "zz", std::string(16, 'a') + e},
        {"two-byte across the edge", std::string(17, 'a') + e, std::string(17, 'a')},
        {"three-byte across the edge", std::string(16, 'a') + euro, std::string(16, 'a')},
        {"four-byte across the edge", std::string(15, 'a') + face, std::string(15, 'a')},
        {"nine two-byte characters", e + e + e + e + e + e + e + e + e + e, e + e + e + e + e + e + e + e + e},
        {"one-byte text of an older file", std::string(20, '\xE9'), std::string(18, '\xE9')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IGR_CutName(c.text), c.cut);
        // The uncut text goes in, so this also proves that the encoder makes the same cut itself.
        const Bytes bytes = IGR_EncodeNames({c.text, c.text});
        SavedNames back;
        std::string why;
        ASSERT_TRUE(IGR_DecodeNames(bytes, back, why)) << why;
        EXPECT_EQ(back.ceo, c.cut);
        EXPECT_EQ(back.company, c.cut);
    }
}

class NamesFileTest : public ::testing::Test {
protected:
    // rootPath is global, so the old value is kept for TearDown. The process id keeps test
    // programs running at the same time out of each other's folder, and remove_all clears what an
    // aborted run with the same id left behind.
    void SetUp() override {
        savedRoot = rootPath;
        root = fs::temp_directory_path() / ("vk-names-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin" / "Baz");
        rootPath = root.string();
        gamepath::clearCache();
    }
    void TearDown() override {
        rootPath = savedRoot;
        gamepath::clearCache();
        fs::remove_all(root);
    }
    // The bytes reach the disk without going through gamepath, so its cache is dropped before the
    // next lookup.
    void write(const Bytes& bytes) {
        writeBytes(root / "bin" / "Baz" / "name.obj", bytes);
        gamepath::clearCache();
    }
    Bytes read() { return readBytes(root / "bin" / "Baz" / "name.obj"); }
    fs::path root;
    std::string savedRoot;
};

TEST_F(NamesFileTest, TheFileIsFoundWhateverTheCaseOfItsNameAndRewrittenInPlace) {
    write(golden());
    SavedNames names;
    std::string error;
    ASSERT_TRUE(IGR_ReadNamesFile(names, error)) << error;
    EXPECT_EQ(names.ceo, "Ana");

    // Path and shell characters are plain content here. The company name takes 16 bytes in UTF-8,
    // so neither name is cut and both can be compared whole.
    ASSERT_TRUE(IGR_WriteNamesFile({"../x; $(id)", "Ümlaut & Söhne"}, error)) << error;
    // The one file, under its own name; the names stay text.
    std::set<std::string> entries;
    // A writer that created NAME.OBJ beside name.obj, or left a temporary file, would show up as a
    // second entry.
    for (const auto& e : fs::directory_iterator(root / "bin" / "Baz")) entries.insert(e.path().filename().string());
    EXPECT_EQ(entries, std::set<std::string>{"name.obj"});
    EXPECT_EQ(read().size(), 38u);
    ASSERT_TRUE(IGR_ReadNamesFile(names, error)) << error;
    EXPECT_EQ(names, (SavedNames{"../x; $(id)", "Ümlaut & Söhne"}));
    EXPECT_FALSE(fs::exists(root / "x; $(id)"));
}

TEST_F(NamesFileTest, AMissingOrDamagedFileIsRefusedWholeWithASentence) {
    SavedNames names{"typed", "before"};
    std::string error;
    EXPECT_FALSE(IGR_ReadNamesFile(names, error));
    EXPECT_EQ(error, "Cannot read the names file \"NAME.OBJ\": there is no such file.");
    // Bytes of value 1 give valid name lengths wherever the fields exist, which leaves the size as
    // the only reason to refuse. The check of names after the loop covers the missing file and all
    // four sizes.
    for (std::size_t size : {0u, 37u, 39u, 4000u}) {
        SCOPED_TRACE(size);
        write(Bytes(size, 1));
        error.clear();
        EXPECT_FALSE(IGR_ReadNamesFile(names, error));
        EXPECT_NE(error.find(std::to_string(size) + " bytes, not 38"), std::string::npos) << error;
    }
    EXPECT_EQ(names, (SavedNames{"typed", "before"}));
}

TEST_F(NamesFileTest, WritingWithoutItsFolderFailsAndSaysSo) {
    // SetUp created this folder; the write has to fail without it, not create it again.
    fs::remove_all(root / "bin");
    gamepath::clearCache();
    std::string error;
    EXPECT_FALSE(IGR_WriteNamesFile({"a", "b"}, error));
    EXPECT_NE(error.find("Cannot write the names file"), std::string::npos) << error;
}

}  // namespace
