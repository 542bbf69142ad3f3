/*
 * Keeps the recent-designs list newest first with one entry per resolved path, and builds each
 * entry's menu caption with a number key.
 */
#include "ui/recent_designs.h"

#include <algorithm>
#include <filesystem>

namespace tarvex {

std::vector<std::string> withRecentDesign(std::vector<std::string> recent, const std::string& file) {
    // The same file written two ways ("Mechs/../Mechs/Hunter.50") is one entry.
    std::error_code ec;
    const std::string key = std::filesystem::weakly_canonical(file, ec).string();
    // A path that cannot be resolved is kept as given, so such a file still enters the list.
    const std::string entry = ec ? file : key;
    recent.erase(std::remove(recent.begin(), recent.end(), entry), recent.end());
    recent.insert(recent.begin(), entry);
    if (recent.size() > recentDesignsKept) recent.resize(recentDesignsKept);
    return recent;
}

std::string recentDesignCaption(std::size_t index, const std::string& file) {
    std::string name = std::filesystem::path(file).filename().string();
    std::string shown;
    for (char c : name) {
        if (c == '&') shown += '&';
        shown += c;
    }
    // Index 0 with "A&B.50" gives "&1 A&&B.50".
    return "&" + std::to_string(index + 1) + " " + shown;
}

}  // namespace tarvex
