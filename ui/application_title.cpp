#include "ui/application_title.h"

namespace tavrino::ui {

std::string applicationTitle(std::string_view executablePath) {
    std::string_view name = executablePath;
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (const auto dot = name.find('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    std::string title(name);
    // ASCII letters only, byte by byte: the bytes of a UTF-8 multibyte character are all above
    // 0x7F and stay as they are, so the first character is never changed.
    for (std::size_t i = 1; i < title.size(); ++i) {
        if (title[i] >= 'A' && title[i] <= 'Z')
            title[i] = static_cast<char>(title[i] - 'A' + 'a');
    }
    return title;
}

} // namespace tavrino::ui
