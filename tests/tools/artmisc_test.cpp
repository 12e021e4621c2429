// The generator's sounds, quick-help pages, help page and data files: what
// the game plays, shows, starts and reads, and the player's own files that
// a new run of the generator must leave alone.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>

#include "tests/tools/generated_root.h"
#include "platform/pictures.h"
#include "tools/artgen/data_files.h"
#include "tools/artgen/help_art.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/root_writer.h"
#include "tools/artgen/sounds_art.h"
#include "world/effects.h"
#include "world/missions.h"

namespace fs = std::filesystem;

namespace {

using artgen_testing::le16;
using artgen_testing::le32;
using artgen_testing::readFile;


// Builds a path from the tag, the process id and a counter, so tests running side by side and
// repeated calls in one process get different directories. The path is only cleared here, not
// created; whoever writes into it makes the folders.
fs::path freshDir(const char* tag) {
    static std::atomic<int> counter{0};
    fs::path d = fs::temp_directory_path() /
                 (std::string("vk-artmisc-") + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so a tree left by an earlier run may carry this very
    // name.
    fs::remove_all(d);
    return d;
}

// Ties a scratch directory to a scope: the tree goes away when the object does, including when an
// ASSERT leaves the test early.
struct TempDir {
    fs::path path;
    explicit TempDir(const char* tag) : path(freshDir(tag)) {}
    ~TempDir() {
        // The overload with an error code reports a failed removal through ec; an exception
        // escaping a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Creates the parent folders as needed and replaces what the file held. The stream is a temporary,
// so it is closed at the end of the statement and the next line can already read the file.
void writeFile(const fs::path& p, const QByteArray& b) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(b.constData(), b.size());
}

// ---------------------------------------------------------------------------
// Sounds.

// A coarse fingerprint of a sound: loudness and brightness (zero crossings)
// in 40 ms slices over the first second, so two effects that would sound
// alike land close together.
std::vector<double> fingerprint(const std::vector<std::int16_t>& s) {
    // At 22050 samples a second this is 882 samples, which is 40 ms.
    const std::size_t slice = artgen::EffectSampleRate / 25;
    std::vector<double> loud, bright;
    // Starting at 1 and not 0 keeps the divisions below defined for a silent sound.
    double loudest = 1;
    for (std::size_t k = 0; k < 25; ++k) {
        double sum = 0;
        int crossings = 0;
        // Slices past the end of a short sound add nothing and come out as 0, so the result has 50
        // values whatever the length of the sound.
        for (std::size_t i = k * slice; i < (k + 1) * slice && i < s.size(); ++i) {
            sum += double(s[i]) * s[i];
            // The first sample of a slice has no predecessor within it; the test also keeps s[i -
            // 1] from reaching before the start when i is 0. Zero counts as positive.
            if (i > k * slice && (s[i] >= 0) != (s[i - 1] >= 0)) ++crossings;
        }
        // Root mean square over the full slice length, so a slice the sound fills only in part
        // reads as quieter.
        loud.push_back(std::sqrt(sum / slice));
        // Crossings per sample: a 1000 Hz tone crosses zero about 80 times in 882 samples, which
        // gives about 0.09, or 0.36 after the factor 4 below.
        bright.push_back(crossings / double(slice));
        loudest = std::max(loudest, loud.back());
    }
    std::vector<double> f;
    // Relative to the loudest slice, so the shape of the sound counts and not its overall volume.
    for (std::size_t k = 0; k < loud.size(); ++k) f.push_back(loud[k] / loudest);
    // Brightness is taken only from slices above 5 percent of the loudest; in near silence, tiny
    // wobbles around zero would otherwise pass for a bright sound.
    for (std::size_t k = 0; k < loud.size(); ++k) f.push_back(loud[k] / loudest > 0.05 ? 4 * bright[k] : 0);
    return f;
}

// Sum of the absolute differences, value by value. The length of a rules the loop, so b must be at
// least as long; fingerprint() returns equal lengths.
double distance(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d += std::abs(a[i] - b[i]);
    return d;
}

// Checks the header field by field at fixed byte offsets, then the length, peak and ends of the
// samples themselves.
TEST(ArtmiscSoundTest, EveryEffectIsAShortMonoPcmWaveAtFullRate) {
    const std::vector<std::string> names = FF_EffectFileNames();
    ASSERT_EQ(names.size(), 17u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::vector<std::int16_t> samples = artgen::synthesiseEffect(name);
        const QByteArray wav = artgen::encodeWav(samples);
        // A header of 44 bytes and two bytes per sample. This is an ASSERT because the reads below
        // use fixed offsets into the array.
        ASSERT_EQ(wav.size(), 44 + 2 * static_cast<qsizetype>(samples.size()));
        EXPECT_TRUE(wav.startsWith("RIFF"));
        // The RIFF size leaves out the first 8 bytes: 1000 samples make a file of 2044 bytes and a
        // field of 2036.
        EXPECT_EQ(le32(wav, 4), static_cast<std::uint32_t>(wav.size() - 8));
        EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
        EXPECT_EQ(le32(wav, 16), 16u);
        EXPECT_EQ(le16(wav, 20), 1) << "PCM";
        EXPECT_EQ(le16(wav, 22), 1) << "mono";
        EXPECT_EQ(le32(wav, 24), 22050u);
        // Bytes per second: 22050 samples of 2 bytes on one channel.
        EXPECT_EQ(le32(wav, 28), 44100u);
        EXPECT_EQ(le16(wav, 32), 2);
        EXPECT_EQ(le16(wav, 34), 16);
        EXPECT_EQ(wav.mid(36, 4), QByteArray("data"));
        EXPECT_EQ(le32(wav, 40), 2 * samples.size());
        // Little-endian samples as synthesised.
        EXPECT_EQ(static_cast<std::int16_t>(le16(wav, 44 + 2 * 100)), samples[100]);
        const double seconds = samples.size() / 22050.0;
        // The click has only an upper limit, 0.06 s or 1323 samples; the other effects must stay
        // between 0.3 and 0.95 s.
        if (name == ClickEffectFile)
            EXPECT_LT(seconds, 0.06) << "the next button's click cuts it off";
        else
            EXPECT_TRUE(seconds >= 0.3 && seconds <= 0.95) << seconds << " s";
        int peak = 0;
        // Widened to int first, since the absolute value of -32768 does not fit in 16 bits.
        for (std::int16_t v : samples) peak = std::max(peak, std::abs(int(v)));
        // About 70 percent of the 16-bit maximum of 32767; the tolerance of 2 leaves room for
        // rounding.
        EXPECT_NEAR(peak, 22937, 2) << "every effect at one loudness, below clipping";
        // No click of its own at either end.
        EXPECT_LT(std::abs(int(samples.front())), 300);
        EXPECT_LT(std::abs(int(samples.back())), 300);
    }
}

// Compares the fingerprints of all pairs and keeps the closest one, so that a failure names the
// two effects to work on.
TEST(ArtmiscSoundTest, NoTwoEffectsSoundAlike) {
    const std::vector<std::string> names = FF_EffectFileNames();
    std::vector<std::vector<double>> prints;
    for (const std::string& n : names) prints.push_back(fingerprint(artgen::synthesiseEffect(n)));
    double closest = 1e9;
    std::string pair;
    // With j below i each pair is measured once and no effect is compared with itself: 17 names
    // give 136 pairs.
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const double d = distance(prints[i], prints[j]);
            if (d < closest) {
                closest = d;
                pair = names[i] + " / " + names[j];
            }
        }
    // For scale, two sounds whose relative loudness differs by 0.12 in each of the 25 slices, with
    // equal brightness, are 3.0 apart and would not pass.
    EXPECT_GT(closest, 3.0) << "closest pair: " << pair;
}

TEST(ArtmiscSoundTest, SoundsAreTheSameEveryTimeAndUnknownNamesAreRefused) {
    // Any noise in a sound has to come out the same on every call; the comparison with the build's
    // root at the end of these tests synthesises the effects anew and relies on it.
    EXPECT_EQ(artgen::synthesiseEffect("BRANDyea-06.wav"), artgen::synthesiseEffect("BRANDyea-06.wav"));
    EXPECT_THROW(artgen::synthesiseEffect("nosuch.wav"), std::logic_error);
    EXPECT_THROW(artgen::synthesiseEffect("1click.wav"), std::logic_error) << "the names are exact";
}

TEST(ArtmiscSoundTest, TheRegistryHoldsExactlyTheEffectsTheGameCanPlay) {
    artgen::AssetRegistry reg;
    artgen::registerAllAssets(reg);
    std::set<std::string> eff;
    for (const artgen::Asset& a : reg.assets())
        if (a.path.rfind("EFF/", 0) == 0) {
            // Drops the four characters of "EFF/", leaving the bare name that FF_EffectFileNames()
            // lists.
            eff.insert(a.path.substr(4));
            EXPECT_EQ(a.format, artgen::AssetFormat::Wav) << a.path;
        }
    const std::vector<std::string> names = FF_EffectFileNames();
    // Equal sets mean that neither side has a name the other lacks: no effect without a file and
    // no file that is never asked for.
    EXPECT_EQ(eff, std::set<std::string>(names.begin(), names.end()));
}

// ---------------------------------------------------------------------------
// Quick-help pages.

TEST(ArtmiscHelpTest, PagesUseLiberationSans) {
    // Qt quietly substitutes another family when the wanted one is not installed. QFontInfo tells
    // which font is really used, while the QFont would just repeat the request.
    QFont f(QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans")) << "install fonts-liberation";
}

// Looks at each page after a round trip through the GIF encoder and the game's own decoder, so the
// pixels tested are those the player gets.
TEST(ArtmiscHelpTest, EachPageKeepsItsContentInTheVisiblePartAndTheButtonCornerFree) {
    std::vector<QImage> pages;
    for (int page = 1; page <= artgen::QuickHelpPages; ++page) {
        SCOPED_TRACE(artgen::quickHelpFile(page));
        const QByteArray gif = artgen::encodeGif(artgen::drawQuickHelp(page));
        ASSERT_TRUE(gif.startsWith("GIF87a") || gif.startsWith("GIF89a"));
        std::string why;
        QImage img = pictures::decode(gif, pictures::JpegScale::Full, &why);
        ASSERT_FALSE(img.isNull()) << why;
        // The loops below read fixed coordinates up to column 699 and row 524, so another size
        // must stop the test here.
        ASSERT_EQ(img.size(), QSize(700, 525));
        // Below the window's edge: one flat colour.
        const QRgb below = img.pixel(0, artgen::QuickHelpVisibleHeight);
        int stray = 0;
        for (int y = artgen::QuickHelpVisibleHeight; y < 525; ++y)
            for (int x = 0; x < 700; ++x) stray += img.pixel(x, y) != below;
        EXPECT_EQ(stray, 0) << "content below row " << artgen::QuickHelpVisibleHeight;
        // Under "MORE HELP": one flat colour.
        const QRgb corner = img.pixel(699, 0);
        // The top right pixel sets the colour that the whole area under the button must have.
        for (int y = 0; y < artgen::QuickHelpButtonBottom; ++y)
            for (int x = artgen::QuickHelpButtonLeft; x < 700; ++x) stray += img.pixel(x, y) != corner;
        EXPECT_EQ(stray, 0) << "content under the MORE HELP button";
        // A real page: a busy miniature and lines of text.
        std::set<QRgb> colours;
        for (int y = 0; y < artgen::QuickHelpVisibleHeight; ++y)
            for (int x = 0; x < 700; ++x) colours.insert(img.pixel(x, y));
        EXPECT_GT(colours.size(), 60u);
        int inkRows = 0;  // rows of the notes column with dark text on them
        for (int y = 60; y < 360; ++y) {
            int dark = 0;
            // A row counts as text when more than 3 of its 240 pixels are darker than grey 100;
            // over 80 of the 300 rows must count.
            for (int x = 450; x < 690; ++x) dark += qGray(img.pixel(x, y)) < 100;
            inkRows += dark > 3;
        }
        EXPECT_GT(inkRows, 80) << "the notes are missing";
        pages.push_back(img);
        // For a look by eye: <build>/test-png/qhelp-<page>.png.
        const fs::path png = fs::path(VK_GAME_ROOT).parent_path() / "test-png";
        fs::create_directories(png);
        img.save(QString::fromStdString((png / ("qhelp-" + std::to_string(page) + ".png")).string()));
    }
    // Compares the 400 by 300 area at (16, 62) of each pair of pages. More than half, over 60000
    // of its 120000 pixels, must differ, so a page drawn with another page's miniature is caught.
    for (std::size_t i = 0; i < pages.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            int differ = 0;
            for (int y = 62; y < 362; ++y)
                for (int x = 16; x < 416; ++x) differ += pages[i].pixel(x, y) != pages[j].pixel(x, y);
            EXPECT_GT(differ, 400 * 300 / 2) << "pages " << i + 1 << " and " << j + 1 << " show alike screens";
        }
}

TEST(ArtmiscHelpTest, GifOfPaletteColoursIsLossless) {
    const std::vector<QRgb>& pal = artgen::gifPalette();
    ASSERT_EQ(pal.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        // A colour may stand in the palette more than once, and the lookup must then give its
        // lowest index. If entries 3 and 7 were equal, 3 would be expected for both.
        const int first = static_cast<int>(std::find(pal.begin(), pal.end(), pal[i]) - pal.begin());
        EXPECT_EQ(artgen::nearestGifColour(pal[i]), first) << i;
    }
    // Every named colour of the art is held exactly.
    for (QRgb c : {artgen::palette::Ink, artgen::palette::Paper, artgen::palette::Navy, artgen::palette::Gold,
                   artgen::palette::Coral, artgen::palette::Sea})
        EXPECT_EQ(pal[static_cast<std::size_t>(artgen::nearestGifColour(c))], c);
    QImage src(37, 11, QImage::Format_RGB32);  // odd sizes: no row padding to hide behind
    // The index moves by 7 along a row and by 31 down a column, so neighbours always have
    // different indices. At (36, 10) it is 252 + 310 = 562, which wraps to 50.
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 37; ++x) src.setPixel(x, y, pal[static_cast<std::size_t>((x * 7 + y * 31) % 256)]);
    const QByteArray gif = artgen::encodeGif(src);
    // Encoding must give the same bytes each time, since the build's help pages are compared byte
    // for byte with freshly encoded ones.
    EXPECT_EQ(artgen::encodeGif(src), gif);
    std::string why;
    const QImage back = pictures::decode(gif, pictures::JpegScale::Full, &why);
    ASSERT_FALSE(back.isNull()) << why;
    // The decoder may hand back another pixel format, so the picture is brought to that of src
    // before the two are compared.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), src);
}

TEST(ArtmiscHelpTest, OtherColoursGoToTheirNearestPaletteColourWithoutDithering) {
    QImage src(8, 8, QImage::Format_RGB32);
    src.fill(qRgb(250, 241, 224));  // next to Paper
    const QImage back = pictures::decode(artgen::encodeGif(src));
    ASSERT_FALSE(back.isNull());
    // Dithering would scatter other palette colours over the flat area, so every pixel is checked
    // and not just one. The mask leaves the alpha byte out.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(back.pixel(x, y) & 0xffffffu, artgen::palette::Paper & 0xffffffu);
}

TEST(ArtmiscHelpTest, HelpPageIsSelfContainedHtmlCoveringHowToPlay) {
    const QByteArray html = artgen::helpPageHtml();
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(html.trimmed().endsWith("</html>"));
    EXPECT_TRUE(html.contains("<title>Velmora Korrathon"));
    for (const char* section : {"id=\"map\"", "id=\"travel\"", "id=\"market\"", "id=\"objects\"", "id=\"combat\"",
                                "id=\"missions\"", "id=\"saving\""})
        EXPECT_TRUE(html.contains(section)) << section;
    // Nothing loaded from elsewhere.
    const QByteArray low = html.toLower();
    // Searched in the lower-case copy, so that spellings such as "HTTP:" or "SRC=" are found too.
    for (const char* outside : {"http:", "https:", "src=", "<link", "url(", "@import", "<script"})
        EXPECT_FALSE(low.contains(outside)) << outside;
    // Every in-page link has its target.
    for (qsizetype at = html.indexOf("href=\"#"); at >= 0; at = html.indexOf("href=\"#", at + 1)) {
        // The 7 skips over href="# itself. For href="#map" the closing quote lies at at + 10,
        // which leaves the three characters of "map".
        const qsizetype end = html.indexOf('"', at + 7);
        const QByteArray id = html.mid(at + 7, end - at - 7);
        EXPECT_TRUE(html.contains("id=\"" + id + "\"")) << id.toStdString();
    }
    for (const char* tag : {"h2", "table", "ol", "ul", "p", "main"}) {
        // Openings are counted as the name followed by ">" or a blank, so that "<pre>" is not
        // taken for a "<p>". Only the counts are compared, not the nesting.
        const QByteArray open = QByteArray("<") + tag, close = QByteArray("</") + tag + ">";
        EXPECT_EQ(html.count(open + ">") + html.count(open + " "), html.count(close)) << tag;
    }
}

// ---------------------------------------------------------------------------
// Data files.

TEST(ArtmiscDataTest, NamesFileHoldsTwoLengthPrefixedNamesOf18Characters) {
    const QByteArray want = QByteArray::fromHex(
        "06506C61796572000000000000000000000000"
        "0A4D7920436F6D70616E790000000000000000");
    // Guards the hex text above: a lost or doubled digit pair would change its length.
    ASSERT_EQ(want.size(), 38);
    EXPECT_EQ(artgen::namesFile(artgen::DefaultCeoName, artgen::DefaultCompanyName), want);
    // The two lengths are those expected in the file, after a name that is too long has been cut
    // to 18.
    struct Case {
        const char* ceo;
        const char* company;
        int ceoLength, companyLength;
    };
    // Covers the empty name, one that fills all 18 places and leaves no padding, and names that
    // must be cut.
    const Case cases[] = {
        {"", "", 0, 0},
        {"Exactly eighteen!!", "A", 18, 1},
        {"Nineteen characters", "Far too long a company name", 18, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ceo);
        const QByteArray b = artgen::namesFile(c.ceo, c.company);
        ASSERT_EQ(b.size(), 38);
        EXPECT_EQ(b[0], c.ceoLength);
        EXPECT_EQ(b.mid(1, c.ceoLength), QByteArray(c.ceo).left(c.ceoLength));
        // Unused places must be zero, not leftovers. For an 18-character name both sides are
        // empty.
        EXPECT_EQ(b.mid(1 + c.ceoLength, 18 - c.ceoLength), QByteArray(18 - c.ceoLength, '\0'));
        // The second record starts at byte 19, after one length byte and 18 characters.
        EXPECT_EQ(b[19], c.companyLength);
        EXPECT_EQ(b.mid(20, c.companyLength), QByteArray(c.company).left(c.companyLength));
        EXPECT_EQ(b.mid(20 + c.companyLength), QByteArray(18 - c.companyLength, '\0'));
    }
}

TEST(ArtmiscDataTest, EveryMissionHasAnEmptyScoreTableOfTenZeroRows) {
    EXPECT_EQ(artgen::emptyScoreTable(), QByteArray(720, '\0'));
    artgen::AssetRegistry reg;
    artgen::registerAllAssets(reg);
    std::set<std::string> tables;
    for (const artgen::Asset& a : reg.assets())
        if (a.path.rfind("BIN/BAZ/SK", 0) == 0) tables.insert(a.path);
    ASSERT_EQ(tables.size(), BuiltInMissionCount);
    for (int m = 1; m <= BuiltInMissionCount; ++m) {
        const std::string path = "BIN/BAZ/SK" + std::to_string(m + ScoreTableBase) + ".OBJ";
        // Stops the test before find() is asked for a path that is not registered and its result
        // is dereferenced.
        ASSERT_TRUE(tables.count(path)) << path;
        EXPECT_EQ(reg.find(path)->format, artgen::AssetFormat::Data);
    }
    // Two names written out in full: the loop above takes its numbers from the same constants as
    // the game and would follow a wrong change to them.
    EXPECT_TRUE(tables.count("BIN/BAZ/SK101.OBJ") && tables.count("BIN/BAZ/SK133.OBJ"));
}

TEST(ArtmiscDataTest, DisplayScriptAcceptsTheGamesArgumentsAndChangesNothing) {
    TempDir root("bat");
    artgen::RootWriter(root.path).writeFile("BIN/AUT/velmora.bat", artgen::displayModeScript());
    const fs::path bat = root.path / "BIN" / "AUT" / "velmora.bat";
    // Mode 0755: anyone may run the script, but only its owner may change it.
    EXPECT_EQ(fs::status(bat).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                  fs::perms::others_exec);
    const QStringList calls[] = {
        {QStringLiteral(" /w800 /h600 /b16")},  // as one parameter text
        {QStringLiteral("/w800"), QStringLiteral("/h600"), QStringLiteral("/b32")},
        {QStringLiteral("/w1024"), QStringLiteral("/h768"), QStringLiteral("/b16")},
        {},
    };
    for (const QStringList& args : calls) {
        QProcess p;
        // Run from inside the scratch root, so a file the script wrote under a relative path would
        // show up in the count below.
        p.setWorkingDirectory(QString::fromStdString(root.path.string()));
        p.start(QString::fromStdString(bat.string()), args);
        // Also false when the script could not be started at all, so a missing execute permission
        // fails here.
        ASSERT_TRUE(p.waitForFinished(5000)) << args.join(' ').toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << args.join(' ').toStdString();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(p.readAllStandardError().isEmpty());
    }
    // It left nothing behind.
    int entries = 0;
    for (auto& e : fs::recursive_directory_iterator(root.path)) entries += e.is_regular_file();
    // The one file is the script itself; folders are not counted.
    EXPECT_EQ(entries, 1);
}

// Generates a root, changes it the way a player or a copying tool might, then generates again over
// it and checks what was kept, restored and counted.
TEST(ArtmiscDataTest, ARunKeepsThePlayersNamesScoresAndSavesAndRefillsWhatIsMissing) {
    TempDir root("keep");
    artgen::AssetRegistry reg;
    artgen::registerDataFiles(reg);
    artgen::GenerateResult first = artgen::generateRoot(root.path, reg);
    // The directory is new, so every file has to be written and counted as changed.
    EXPECT_EQ(first.changed, first.files);
    const fs::path baz = root.path / "BIN" / "BAZ";
    // The player has played: names typed, a score entered (and one table
    // written by a tool in another letter case), a game saved.
    const QByteArray names = artgen::namesFile("Ada", "Velvet House");
    QByteArray scores = artgen::emptyScoreTable();
    // Two bytes other than zero are enough to tell this table from the empty one.
    scores[56] = 101;
    scores[52] = 42;
    writeFile(baz / "NAME.OBJ", names);
    writeFile(baz / "SK105.OBJ", scores);
    // The generated spelling has to go first, or on a case-sensitive file system both would exist
    // and the second run would not have to rename anything.
    fs::remove(baz / "SK106.OBJ");
    writeFile(baz / "Sk106.obj", scores);
    writeFile(root.path / "SAVE" / "game.sav", QByteArray(144, 'x'));
    fs::remove(baz / "SK107.OBJ");
    // Takes away every execute permission while leaving the contents as they were.
    fs::permissions(root.path / "BIN" / "AUT" / "velmora.bat", fs::perms::owner_read | fs::perms::owner_write);

    artgen::GenerateResult again = artgen::generateRoot(root.path, reg);
    // That is SK107.OBJ. Renaming Sk106.obj and restoring the script's permissions do not count as
    // changes.
    EXPECT_EQ(again.changed, 1) << "only the missing table is written";
    EXPECT_EQ(readFile(baz / "NAME.OBJ"), names);
    EXPECT_EQ(readFile(baz / "SK105.OBJ"), scores);
    EXPECT_FALSE(fs::exists(baz / "Sk106.obj"));
    EXPECT_EQ(readFile(baz / "SK106.OBJ"), scores) << "kept, under the one spelling";
    EXPECT_EQ(readFile(baz / "SK107.OBJ"), artgen::emptyScoreTable());
    EXPECT_EQ(readFile(root.path / "SAVE" / "game.sav"), QByteArray(144, 'x'));
    EXPECT_NE(fs::status(root.path / "BIN" / "AUT" / "velmora.bat").permissions() & fs::perms::others_exec,
              fs::perms::none)
        << "the script is made runnable again";
}

// ---------------------------------------------------------------------------
// In the generated root of the build.

TEST(ArtmiscRootTest, TheBuildsRootHoldsTheseFilesAsGenerated) {
    const fs::path root = VK_GAME_ROOT;
    for (const std::string& name : FF_EffectFileNames())
        EXPECT_EQ(readFile(root / "EFF" / name), artgen::encodeWav(artgen::synthesiseEffect(name))) << name;
    for (int page = 1; page <= artgen::QuickHelpPages; ++page)
        EXPECT_EQ(readFile(root / "HELP" / artgen::quickHelpFile(page)),
                  artgen::encodeGif(artgen::drawQuickHelp(page)))
            << artgen::quickHelpFile(page);
    EXPECT_EQ(readFile(root / "HELP" / "help.htm"), artgen::helpPageHtml());
    EXPECT_EQ(readFile(root / "BIN" / "AUT" / "velmora.bat"), artgen::displayModeScript());
    // Only the size is compared: a run keeps names the player has typed, so the contents need not
    // be the default ones.
    EXPECT_EQ(fs::file_size(root / "BIN" / "BAZ" / "NAME.OBJ"), 38u);
    EXPECT_TRUE(fs::is_directory(root / "SAVE"));
}

}  // namespace
