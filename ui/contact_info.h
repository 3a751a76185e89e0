#pragma once

// The maker's contact data on show in the window and written to the status
// line by its labels. One place, so that caption and status always agree.
// Neutral values: they belong to no real person or company.
namespace tolvex::contact {

inline constexpr const char* kName = "Лаборатория Tolvex";
inline constexpr const char* kCountryCity = "Россия, г. Примерск";
inline constexpr const char* kEmail = "info@tolvex.example";
inline constexpr const char* kWebSite = "https://tolvex.example";
inline constexpr const char* kPhoneFax = "+7 000 000-00-00";
inline constexpr const char* kMobile = "+7 900 000-00-00";

}  // namespace tolvex::contact
