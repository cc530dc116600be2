#pragma once

#include "participants/lfd_nr.h"

#include <QFrame>

class Arbeitsordner;
class Button;
class FieldDropDown;
class QCheckBox;
class QLabel;
class Teilnehmerliste;
class TextField;

/// The fields in which a participant is entered or changed. It is always in one of two modes: new, with a
/// proposed start number, or change, on the list's current participant. It writes no file.
class EntryMask : public QFrame {
    Q_OBJECT

public:
    EntryMask(const Arbeitsordner& ordner, const Teilnehmerliste& liste);

    bool in_new_mode() const { return new_mode_; }
    Eingabepuffer entry() const;

    /// Goes into new mode with empty fields, but for those taken over from the current participant.
    void neu_clear_inp();

    /// Goes into change mode. Edits that were not stored are dropped.
    void load(const Teilnehmer& teilnehmer);

    void note_stored_as_new(const Teilnehmer& teilnehmer);
    void restart_numbering() { nummern_ = {}; }
    void show_record_count();
    void focus_name();

    /// The save button's caption is red while there are edits that are not stored.
    void show_edited(bool edited);

signals:
    void new_mode_requested();
    void change_mode_requested();

    /// The entry has a start number and a name.
    void store_requested();

private:
    QLayout* make_fields();
    QLayout* make_footer();
    QWidget* make_number_field();
    QWidget* make_club_field();
    QWidget* make_class_field();
    void connect_fields();
    void connect_take_over(QCheckBox* box, TextField* field, QString Teilnehmer::*member);

    QStringList free_numbers() const;
    QStringList class_codes() const;
    void choose_number(const QString& entry);
    void choose_class(const QString& entry);
    void propose_number();
    void switch_mode();
    void request_store();
    void refuse_empty_name();

    void show_entry(const Teilnehmer& teilnehmer);
    void show_number(int lfd_nr);
    void show_mode(bool new_mode);

    const Arbeitsordner& ordner_;
    const Teilnehmerliste& liste_;
    Nummernvergabe nummern_;
    bool new_mode_ = false;

    TextField* lfd_nr_;
    TextField* name_;
    TextField* verein_;
    TextField* ak_;
    TextField* ttr_;
    TextField* geb_jahr_;
    FieldDropDown* free_numbers_ = nullptr;
    QCheckBox* keep_club_;
    QCheckBox* keep_class_;
    QCheckBox* all_classes_;
    Button* new_toggle_;
    Button* save_;
    QLabel* mode_;
    QLabel* recno_;
    QLabel* record_count_;
};
