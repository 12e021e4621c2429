/*
 * Converts the pair of saved names to and from a fixed byte image and moves that image between
 * memory and disk. Writing packs both names before the file is replaced; reading loads the bytes,
 * has the decoder check them and wraps its reason in a full sentence for the player. The encoder
 * and decoder touch no disk, so the layout rules stay apart from path lookup and error wording.
 */
#include "world/names_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "world/file_write.h"
#include "world/gamepath.h"

namespace fs = std::filesystem;

namespace {

// The length of the UTF-8 character that starts with lead; 0 when lead
// starts none.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong forms, and leads above F4 lie past the last Unicode code
    // point, so they give 0. Continuation bytes 80..BF reach the final return.
    if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
    return 0;
}

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8Length(static_cast<unsigned char>(text[i]));
        // A character whose last bytes are missing makes the whole text count as not UTF-8; the
        // test also keeps the loop below inside the text.
        if (n == 0 || i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

void putName(std::vector<std::uint8_t>& out, std::size_t at, std::string_view name) {
    const std::string cut = IGR_CutName(name);
    // The cut name fits the record behind its length byte; unused bytes keep the zeros the buffer
    // was created with.
    out[at] = static_cast<std::uint8_t>(cut.size());
    for (std::size_t i = 0; i < cut.size(); ++i) out[at + 1 + i] = static_cast<std::uint8_t>(cut[i]);
}

const char* const RecordNames[2] = {"the CEO's name", "the company's name"};

std::string quotedFile() { return "\"NAME.OBJ\""; }

}  // namespace

std::string IGR_CutName(std::string_view text) {
    if (text.size() <= NameFieldBytes) return std::string(text);
    if (!isUtf8(text)) return std::string(text.substr(0, NameFieldBytes));
    std::size_t end = 0;
    while (end < text.size()) {
        // n is at least 1 because isUtf8 accepted the text, so the loop moves on. Seventeen ASCII
        // letters and a two-byte character stop at end = 17, since 17 + 2 exceeds 18.
        const std::size_t n = utf8Length(static_cast<unsigned char>(text[end]));
        if (end + n > NameFieldBytes) break;
        end += n;
    }
    return std::string(text.substr(0, end));
}

std::vector<std::uint8_t> IGR_EncodeNames(const SavedNames& names) {
    std::vector<std::uint8_t> out(NamesFileBytes, 0);
    putName(out, 0, names.ceo);
    putName(out, NameRecordBytes, names.company);
    return out;
}

bool IGR_DecodeNames(std::span<const std::uint8_t> bytes, SavedNames& out, std::string& why) {
    if (bytes.size() != NamesFileBytes) {
        why = "it holds " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(NamesFileBytes);
        return false;
    }
    std::string names[2];
    for (int r = 0; r < 2; ++r) {
        const std::size_t at = static_cast<std::size_t>(r) * NameRecordBytes;
        const std::size_t length = bytes[at];
        // This limit keeps the copy below inside the image: the second record starts at 19, and 19
        // + 1 + 18 = 38.
        if (length > NameFieldBytes) {
            why = std::string(RecordNames[r]) + " is " + std::to_string(length) + " bytes long, more than " +
                  std::to_string(NameFieldBytes);
            return false;
        }
        names[r].assign(reinterpret_cast<const char*>(bytes.data() + at + 1), length);
    }
    // Assigned after both records pass, so a bad second record cannot leave a new CEO beside an
    // old company.
    out.ceo = std::move(names[0]);
    out.company = std::move(names[1]);
    return true;
}

bool IGR_ReadNamesFile(SavedNames& out, std::string& error) {
    auto refuse = [&](const std::string& why) {
        error = "Cannot read the names file " + quotedFile() + ": " + why + ".";
        return false;
    };
    const auto path = gamepath::resolve(NamesFilePath);
    if (!path) return refuse("there is no such file");
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) return refuse("it is not a file");
    // Never more than one byte past the size the file must have.
    std::ifstream in(*path, std::ios::binary);
    if (!in) return refuse("it cannot be opened");
    std::vector<std::uint8_t> bytes(NamesFileBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the end and fail flags but not bad; the decoder then
    // refuses it by its byte count.
    if (in.bad()) return refuse("it cannot be read");
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > NamesFileBytes) {
        const auto size = fs::file_size(*path, ec);
        return refuse("it holds " + (ec ? std::string("more") : std::to_string(size)) + " bytes, not " +
                      std::to_string(NamesFileBytes));
    }
    std::string why;
    if (!IGR_DecodeNames(bytes, out, why)) return refuse(why);
    return true;
}

bool IGR_WriteNamesFile(const SavedNames& names, std::string& error) {
    const auto path = gamepath::resolveForWrite(NamesFilePath);
    if (!path) {
        error = "Cannot write the names file " + quotedFile() + ": its folder BIN/BAZ is missing.";
        return false;
    }
    std::string why;
    if (filewrite::replaceFile(*path, IGR_EncodeNames(names), why)) return true;
    error = "Cannot write the names file " + quotedFile() + ": " + why + ".";
    return false;
}
