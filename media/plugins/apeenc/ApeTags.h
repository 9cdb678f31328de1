#pragma once
// The tags an APE file can end with.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace apeenc {

// An APEv2 tag with header and footer holding the items (each name and its UTF-8 text) as
// text items; none without items.
std::vector<std::uint8_t> ApeV2Tag(const std::vector<std::pair<const char*, std::string>>& items);
// A 128-byte ID3v1 tag: the texts (ISO 8859-1) cut to 30 bytes, the year to 4, genre unset.
std::vector<std::uint8_t> Id3v1Tag(const std::string& title, const std::string& artist, const std::string& year,
                                   const std::string& comment);

}  // namespace apeenc
