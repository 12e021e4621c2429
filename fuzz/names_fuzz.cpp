// Feeds arbitrary bytes to the names file decoder. Besides the sanitizers,
// two properties abort the run:
//  - a refused file says why and leaves the names it was given as they were;
//  - an accepted file re-encodes to bytes that decode to the same names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "world/names_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SavedNames before{"untouched", "as it was"};
    SavedNames names = before;
    std::string why;
    if (!IGR_DecodeNames(std::span<const std::uint8_t>(data, size), names, why)) {
        if (why.empty()) std::abort();
        if (!(names == before)) std::abort();
        return 0;
    }
    if (names.ceo.size() > NameFieldBytes || names.company.size() > NameFieldBytes) std::abort();

    const std::vector<std::uint8_t> encoded = IGR_EncodeNames(names);
    if (encoded.size() != NamesFileBytes) std::abort();
    SavedNames again;
    std::string whyAgain;
    if (!IGR_DecodeNames(encoded, again, whyAgain)) std::abort();
    if (!(again == names)) std::abort();
    return 0;
}
