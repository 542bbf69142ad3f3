#pragma once

namespace tarvex::qt {

// The texts of the three Help windows.
namespace help_text {

constexpr const char* versionTitle = "Tarvex Version 3.01";

constexpr const char* documentationCaption = "Tarvex Documentation";
constexpr const char* documentationSubtitle = "Help Documentation and Notes";
extern const char* const documentation;

constexpr const char* changesCaption = "Changes Since Previous Release";
constexpr const char* changesSubtitle = " Changes Since v2.00 Beta release";
extern const char* const changes;

constexpr const char* aboutCaption = "About Tarvex";
extern const char* const terms;
extern const char* const origin;
extern const char* const legal;
extern const char* const credits;
constexpr const char* thanks = "(Thanx for the help and the support, guys!)";

}  // namespace help_text

}  // namespace tarvex::qt
