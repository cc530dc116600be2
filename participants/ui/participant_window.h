#pragma once

#include "data_store/ordnung.h"
#include "platform_adapters/ui/window.h"

struct Desk;
class EntryMask;
class ParticipantList;
class PrintGroup;
class QLabel;

/// Where the participants of all classes are entered and kept. It joins the entry mask and the list, does
/// their work on the tables, and brings the class table into line when it is left.
class ParticipantWindow : public Window {
    Q_OBJECT

public:
    /// Shows the window until it is left, unless the edit buffer's file is missing.
    static void run(const Desk& desk, QWidget* parent);

    ParticipantWindow(const Desk& desk, QWidget* parent);

protected:
    void close_box_pressed() override { leave(); }

private:
    QLayout* make_header();
    void connect_parts();
    void place_on_screen();

    void enter_new_mode();

    /// Loads the list's current participant into the mask and so leaves new mode, if there is one.
    void griddat_in_input();
    void return_to_list();
    void show_table(std::vector<Teilnehmer> alle);
    void start_over(std::vector<Teilnehmer> alle);

    void store();
    void store_new();
    void store_change();
    void toggle_deletion_mark();
    void delete_marked();
    void pick_from_rating_list();
    void merge_classes();
    void leave();

    void teiln_ausdrucke(Ordnung ordnung);
    void export_fields();

    const Desk& desk_;
    QLabel* heading_;
    ParticipantList* list_;
    EntryMask* mask_;
    PrintGroup* print_group_;
};
