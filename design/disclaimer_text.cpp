#include "design/disclaimer_text.h"

namespace tavrino::design {

// The author's notice, as designed; nothing changes it at run time.
const std::array<std::string_view, 13> disclaimerLines = {
    "-免責事項-",
    "",
    "タイヤメーカー・空気圧・ホイル形状・その他様々な要因によって、",
    "タイヤの径は変わります。",
    "このソフトで出る数値は、あくまでも机上計算であり、確かなものでは",
    "ありません。",
    "計算された数字は、大体これ位かな？と言う範囲でお考え下さい。",
    "ソフト使用による損害につきましては、一切の責任を持ちません。",
    "-------------------------------------------",
    "作成者　　　：　Morvane",
    "管理人　　　：　Pendrik",
    "サイトURL　：　https://tavrino.example/",
    "-------------------------------------------",
};

} // namespace tavrino::design
