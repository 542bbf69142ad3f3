#pragma once

#include <cstddef>
#include <string>
#include <vector>

// File > Recent Designs: the design files last opened or saved, the latest first. The
// window keeps the list in its settings; the rule of the list is here.

namespace tarvex {

inline constexpr std::size_t recentDesignsKept = 8;

// The list after a file is opened or saved: the file first, any earlier place of it
// dropped (one file, one entry), at most recentDesignsKept entries.
std::vector<std::string> withRecentDesign(std::vector<std::string> recent, const std::string& file);

// "&1 Hunter.50", ... "&8 ...": a number each entry is chosen by; an "&" of the file's
// name is doubled so that it shows.
std::string recentDesignCaption(std::size_t index, const std::string& file);

}  // namespace tarvex
