#pragma once

#include "participants/umbenennen.h"
#include "platform_adapters/ui/window.h"

class Button;
class ListView;
class QComboBox;
class TextField;

/// Gives the participants of a class another class code, which renames the class or merges it into another.
class ClassMergeWindow : public Window {
    Q_OBJECT

public:
    ClassMergeWindow(const Arbeitsordner& ordner, QWidget* parent);

private:
    QWidget* make_code_choice();
    TextField* make_new_code_field(int row);

    void ak_init();
    void focus_row(int row);
    void enter_chosen_code();
    bool confirm(const QString& alt, const QString& neu);
    void save();
    void finish();

    const Arbeitsordner& ordner_;
    std::vector<Klassenbestand> klassen_;

    ListView* grid_;
    std::vector<TextField*> new_codes_; ///< The column "AK neu".
    QComboBox* codes_;
    Button* save_;
    Button* end_;
};
