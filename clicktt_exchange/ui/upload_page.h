#pragma once

#include <QWidget>

class Arbeitsordner;
class QLabel;
class TwoListBox;
struct UploadAuswahl;

/// The page on which classes and Orv groups are chosen, written into the upload and checked.
class UploadPage : public QWidget {
    Q_OBJECT

public:
    explicit UploadPage(const Arbeitsordner& ordner);

    /// Warns when the download is not of today.
    void info_aktualisieren();

    /// Fills both choice lists; what has been chosen stays.
    void aufruf_click_tt();

signals:
    void update_requested();
    void finished();

private:
    QLayout* make_choice();
    QLayout* make_actions();
    UploadAuswahl choice() const;

    const Arbeitsordner& ordner_;
    TwoListBox* classes_;
    TwoListBox* groups_;
    QLabel* open_games_hint_;
};
