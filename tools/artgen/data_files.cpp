/*
 * Makes the contents of the non-media files and enters them in the registry under their paths.
 * Each entry carries a function that builds the bytes, so the content functions know nothing of
 * paths.
 */
#include "tools/artgen/data_files.h"

#include <algorithm>
#include <string>

#include "tools/artgen/registry.h"
#include "world/missions.h"

namespace artgen {

QByteArray displayModeScript() {
    return QByteArray(
        "#!/bin/sh\n"
        "# Display mode of Velmora Korrathon.\n"
        "#\n"
        "# The game starts this script with /w<width> /h<height> /b<bits> to switch\n"
        "# the screen to its mode and, at exit, back. The game draws into its own\n"
        "# 800 x 600 window, so the user's screen stays as it is: the arguments are\n"
        "# accepted and nothing is changed.\n"
        "exit 0\n");
}

QByteArray namesFile(std::string_view ceoName, std::string_view companyName) {
    QByteArray out(NamesFileBytes, '\0');
    // Writes one record: the length byte, then the characters. "Player" gives 6, six letters and
    // twelve zeros; the second record starts at byte 19. A longer name is cut, so it cannot run
    // into the next record.
    auto put = [&out](int at, std::string_view name) {
        const std::size_t n = std::min<std::size_t>(name.size(), NameFieldChars);
        out[at] = static_cast<char>(n);
        std::copy_n(name.data(), n, out.data() + at + 1);
    };
    put(0, ceoName);
    put(NameRecordBytes, companyName);
    return out;
}

QByteArray emptyScoreTable() { return QByteArray(ScoreTableBytes, '\0'); }

void registerDataFiles(AssetRegistry& registry) {
    registry.addFile("BIN/AUT/velmora.bat", AssetFormat::Text, [] { return displayModeScript(); });
    // Data files are written only where the root has none (see generateRoot).
    registry.addFile("BIN/BAZ/NAME.OBJ", AssetFormat::Data,
                     [] { return namesFile(DefaultCeoName, DefaultCompanyName); });
    // All missions start with the same empty table, so the function needs no mission number; only
    // the file name differs.
    for (int mission = 1; mission <= BuiltInMissionCount; ++mission)
        registry.addFile("BIN/BAZ/SK" + std::to_string(mission + ScoreTableBase) + ".OBJ", AssetFormat::Data,
                         [] { return emptyScoreTable(); });
    registry.addFolder("SAVE");
}

}  // namespace artgen
