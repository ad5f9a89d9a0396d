#pragma once

#include <string_view>

// The keys of --batch's lines and answers beside the control names (calc::fieldName), and the
// kind of a line that is no field set: the contract that docs/CLI.md describes.
namespace tavrino::cli::batchKeys {

inline constexpr std::string_view colour = "Edit6Color"; // the size message's colour
inline constexpr std::string_view error = "error";       // null, or the error of the line
inline constexpr std::string_view kind = "kind";         // "EConvertError", "BadInput", ...
inline constexpr std::string_view message = "message";   // as the error carries it
inline constexpr std::string_view shown = "shown";       // as the window's error box shows it
inline constexpr std::string_view line = "line";         // of a bad line, from 1

inline constexpr std::string_view badInput = "BadInput";

} // namespace tavrino::cli::batchKeys
