/*
 * Declares the backup window, whose private methods build the layout once and then serve its
 * buttons.
 */
#pragma once

#include "platform_adapters/ui/window.h"

struct Desk;
class Button;
class FolderList;
class QLabel;
class TextField;

/// `ch_backup`: copies the tournament into a folder of the user's choice, and back.
class BackupWindow : public Window {
    Q_OBJECT

public:
    BackupWindow(Desk& desk, QWidget* parent);

private:
    QLayout* make_folder_choice();
    QLayout* make_folder_input();
    QLayout* make_buttons();

    void choose_folder();
    void show_folder_input(bool shown);
    void finish_folder_input();
    void create_folder(const QString& name);

    void back_up();
    void restore();
    bool may_restore_from(const QString& folder);

    // Held by reference, so the desk must outlive the window.
    Desk& desk_;
    // These four are set before the make_ methods run, which rely on them.
    FolderList* folder_list_;
    QLabel* details_;
    TextField* folder_name_;
    Button* confirm_name_;
};
