#pragma once
// The maker's addresses: the web address shown in the about box, the home
// page the Help menu opens and the support mail address. Placeholders until
// the real ones are known; nothing else in the program spells them out.

namespace horalis {

inline constexpr const char *kMakerWebAddress = "www.example.com";
inline constexpr const char *kHomePageUrl = "https://www.example.com/";
inline constexpr const char *kSupportMailAddress = "support@example.com";

} // namespace horalis
