#pragma once

// What aufgabenblatt tells the teacher on standard error, its name first:
// "aufgabenblatt: Warnung: …".

#include <string>
#include <string_view>

namespace worksheet {

inline constexpr std::string_view program_name = "aufgabenblatt";
inline constexpr std::string_view standard_input_name = "Standardeingabe";
inline constexpr std::string_view standard_output_name = "Standardausgabe";

void tell(std::string_view message);

// The system's text for an error number.
[[nodiscard]] std::string reason(int error);

}  // namespace worksheet
