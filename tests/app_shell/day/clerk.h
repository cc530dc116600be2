#pragma once

#include "tests/app_shell/day/score_book.h"
#include "tests/support/paper_test.h"
#include "tests/support/sample_download.h"

#include <set>

/// The person at the desk. Every step begins and ends in the start menu, goes through the real windows, and
/// keeps the score books up to date.
class Clerk : public PaperTest {
protected:
    enum class Entry { typed, by_sets, scanned };

    /// Starts the program, works, and ends it.
    void at_the_desk(const std::function<void()>& work);

    void import_download(const SampleDownload& download);
    void enter_by_hand(const QString& name, const QString& club, const QString& ak);

    /// The first person who is left over is the first participant who is.
    void update_and_match(const SampleDownload& download);

    /// A newer download that leaves nobody over.
    void update(const SampleDownload& download);

    /// Each person who is left over is the participant whom the lists show with the same name. First the
    /// desk tries the pair that `crossed` names the wrong way round, and answers No when it is asked.
    void update_and_match_by_name(const SampleDownload& download, const std::pair<QString, QString>& crossed);

    void create_round(const QString& ak);
    void redo_round(const QString& ak);

    /// For `scanned` the slips are printed first.
    void enter_results(const QString& ak, Entry entry);
    void play_round(const QString& ak, Entry entry);

    /// The slip had the sides the wrong way round.
    void turn_result_round(const QString& ak, int game_number);
    void withdraw(const QString& ak, int start_number);

    void back_up();
    void restore_backup();

    /// In the words of the score book, the absent left out.
    QStringList standings_on_screen(const QString& ak);

    // Each of these gives the path of the file that it made.
    QString export_participants();
    QString export_current_round(const QString& ak);
    QString export_workbook(const QString& ak, const QString& button);
    QString export_web_page(const QString& ak, const QString& button);
    QString export_certificates(const QString& ak);
    QString upload(const QStringList& boxes = {"E R L E D I G T"});

    std::map<QString, ScoreBook> books;

    /// From the download's "internal-nr", or the name that was typed.
    QHash<QString, int> start_number_of;

private:
    using Steps = std::function<void(QWidget& window)>;

    void in_window(const QString& button, const QString& name, const Steps& steps);
    void in_main_window(const QString& button, const std::function<void()>& steps);
    void on_further_page(const QString& button, const QString& back, const std::function<void()>& steps);
    void on_round_page(const QString& ak, const Steps& steps);
    void show_standings(const QString& ak);
    void expect_boxes(const QStringList& beginnings);

    QStringList print_and_scan_slips(const QString& ak);
    void open_round(const QString& ak);
    void will_enter_sets(ScoreBook& book);
    void enrol_newcomers();

    QWidget* menu_ = nullptr;
    std::mt19937 luck_{26'04'2025};
    std::map<QString, ScoreBook> backed_up_;
    /// The classes whose next round table a restore left in place with its results.
    std::set<QString> results_left_over_;
};
