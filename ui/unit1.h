#pragma once

#include "ui/window_field_set.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tavrino::ui {

class Bevel;

// The calculator's window. It holds no numbers: every change of an input runs one
// recalculation pass over the texts of its controls.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The controls, named as designed; the window owns them.
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QComboBox* ComboBox4;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    Bevel* Bevel1;
    Bevel* Bevel2;
    Bevel* Bevel3;
    Bevel* Bevel4;
    QLineEdit* Edit6;
    QLineEdit* Edit8;
    QLineEdit* Edit10;
    QLineEdit* Edit13;
    QLineEdit* Edit15;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    Bevel* Bevel5;
    Bevel* Bevel6;
    Bevel* Bevel7;
    Bevel* Bevel8;
    QLabel* Label15;
    QPushButton* Button1;
    QFrame* Panel1;
    QPlainTextEdit* Memo1;
    QPushButton* Button2;
    QLineEdit* Edit5;
    QLabel* Label14;
    QLineEdit* Edit7;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    Bevel* Bevel9;

    // Event handlers; each ignores the control that raised the event.
    void Edit1Change(QObject* Sender);
    void ComboBox1Change(QObject* Sender);
    void ComboBox3Change(QObject* Sender);
    void Edit2Change(QObject* Sender);
    void ComboBox2Change(QObject* Sender);
    void ComboBox4Change(QObject* Sender);
    void Edit8Change(QObject* Sender);
    void Edit13Change(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Edit5Change(QObject* Sender);
    void FormCreate(QObject* Sender);

    // The recalculation pass over the controls' texts, and its second half.
    void Recalculate();
    void UpdateComparison();

protected:
    void changeEvent(QEvent* event) override;

private:
    void bindControls();
    void connectHandlers();

    std::optional<WindowFieldSet> fields_;
};

} // namespace tavrino::ui
