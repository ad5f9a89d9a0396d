#include "cli/system_error_text.h"

#include <array>
#include <cerrno>
#include <string_view>

namespace tavrino::cli {

namespace {

struct SystemError {
    int number;
    std::string_view name;
    std::string_view text;
};

// The errors that a read of standard input or a write of standard output can meet: the file,
// pipe, terminal or socket behind them, or the disk.
constexpr std::array systemErrors = {
    SystemError{ENOSPC, "ENOSPC", "ディスクに空きがありません"},
    SystemError{EDQUOT, "EDQUOT", "ディスクの使用量の上限を超えました"},
    SystemError{EFBIG, "EFBIG", "ファイルが大きすぎます"},
    SystemError{EPIPE, "EPIPE", "読み手がパイプを閉じました"},
    SystemError{EIO, "EIO", "入出力エラーです"},
    SystemError{EBADF, "EBADF", "ファイルが開かれていません"},
    SystemError{EISDIR, "EISDIR", "ディレクトリです"},
    SystemError{EINVAL, "EINVAL", "この種類のファイルは読み書きできません"},
    SystemError{EACCES, "EACCES", "アクセスが許可されていません"},
    SystemError{EPERM, "EPERM", "操作が許可されていません"},
    SystemError{EROFS, "EROFS", "読み取り専用のファイルシステムです"},
    SystemError{EAGAIN, "EAGAIN", "ノンブロッキングのファイルで、今は読み書きできません"},
    SystemError{ENXIO, "ENXIO", "デバイスがありません"},
    SystemError{ENODEV, "ENODEV", "デバイスがありません"},
    SystemError{ENOMEM, "ENOMEM", "メモリが足りません"},
    SystemError{ENOBUFS, "ENOBUFS", "バッファが足りません"},
    SystemError{ECONNRESET, "ECONNRESET", "接続が相手から切られました"},
    SystemError{ENOTCONN, "ENOTCONN", "接続されていません"},
    SystemError{ETIMEDOUT, "ETIMEDOUT", "時間切れです"},
    SystemError{ESTALE, "ESTALE", "ネットワーク上のファイルが無効になりました"},
};

} // namespace

std::string systemErrorText(int error) {
    for (const auto& [number, name, text] : systemErrors) {
        if (number == error)
            return std::string(text) + " [" + std::string(name) + "]";
    }
    return "システムのエラー [エラー番号 " + std::to_string(error) + "]";
}

} // namespace tavrino::cli
