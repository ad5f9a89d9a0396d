#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <cstdlib>

namespace tavrino::test {

// A control of the window by its designed name ("Edit10"), as the layout table created it: the
// tests find the window's controls as a user's tools do, by object name.
template <typename Control> Control* controlNamed(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        std::abort(); // a name or kind the layout does not have: the test itself is wrong
    return control;
}

inline QLineEdit* editNamed(const QWidget& window, const char* name) {
    return controlNamed<QLineEdit>(window, name);
}
inline QComboBox* listNamed(const QWidget& window, const char* name) {
    return controlNamed<QComboBox>(window, name);
}
inline QLabel* labelNamed(const QWidget& window, const char* name) {
    return controlNamed<QLabel>(window, name);
}
inline QPlainTextEdit* memoNamed(const QWidget& window, const char* name) {
    return controlNamed<QPlainTextEdit>(window, name);
}

} // namespace tavrino::test
