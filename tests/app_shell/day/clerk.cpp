/*
 * Plays a tournament day through the program's real windows and keeps a ScoreBook for each class
 * in step with what was clicked and typed. at_the_desk runs the program and sets menu_, so the
 * steps that use windows belong inside its work. Answers, file choices and the steps for a window
 * that opens are queued first, and the click that needs them comes after. Message boxes pile up
 * until expect_boxes takes and compares them, so a step has to account for its own boxes before
 * the next one does. Books come into being in enrol_newcomers; later steps mostly reach them with
 * books.at, which throws for a class that nobody entered.
 */
#include "tests/app_shell/day/clerk.h"

#include "app_shell/ui/program.h"
#include "platform_adapters/wall_clock.h"
#include "tests/app_shell/day/outside_readers.h"

#include <QJsonArray>

namespace {

/// The row of a list that begins with this cell.
int row_with(const QWidget& window, const QString& list, const QString& first_cell)
{
    const QStringList rows = rows_of(window, list);
    for (int row = 0; row < rows.size(); ++row) {
        // The whole first cell has to match, and the first of several equal rows wins.
        if (rows[row].section(u'|', 0, 0) == first_cell)
            return row;
    }
    // Throwing keeps a missing entry from turning into a click on some other row, and the message
    // names both the list and the cell.
    throw std::logic_error(list.toStdString() + " doesn't offer " + first_cell.toStdString());
}

void mark(const QWidget& window, const QString& list, const QString& first_cell)
{
    click_cell(window, list, row_with(window, list, first_cell));
}

void choose(const QWidget& window, const QString& list, const QString& first_cell)
{
    double_click_cell(window, list, row_with(window, list, first_cell));
}

std::vector<Game> pairings_in_grid(const QWidget& window)
{
    std::vector<Game> pairings;
    for (const QString& row : rows_of(window, "Grid1")) {
        // A cell that holds no number counts as 0.
        const auto cell = [&](int column) { return row.section(u'|', column, column).toInt(); };
        // A row "2|5|x|9|y|z|17" becomes round 2, number 17, a = 5 and b = 9. The sets stay empty
        // until the score book plays the game.
        pairings.push_back({.round = cell(0), .number = cell(6), .a = cell(1), .b = cell(3)});
    }
    return pairings;
}

} // namespace

void Clerk::at_the_desk(const std::function<void()>& work)
{
    // Queued before the program starts, because run_program comes back only with the exit code.
    // menu_ is set before the work, since the steps click on it.
    will_work_in("Form_Start", [&](QWidget& menu) {
        menu_ = &menu;
        work();
        click(menu, "cmd_Beenden");
    });
    EXPECT_EQ(run_program(ordner.path(), drive.path()), 0);
    // Catches a box that came up after the last step had checked its own.
    expect_boxes({});
}

void Clerk::in_window(const QString& button, const QString& name, const Steps& steps)
{
    // The steps must be waiting before the click, which opens the window they are for. Callers
    // rely on them being done when this returns, and check boxes or printouts right after.
    will_work_in(name, steps);
    click(*menu_, button);
}

void Clerk::in_main_window(const QString& button, const std::function<void()>& steps)
{
    // The pages behind this button belong to the same window as the menu, so the steps run
    // directly instead of being queued.
    click(*menu_, button);
    steps();
    click(*menu_, "Cmd_ende");
    // Steps that raise boxes have to expect them before they return, as export_web_page does;
    // otherwise they fail here.
    expect_boxes({});
}

void Clerk::on_further_page(const QString& button, const QString& back, const std::function<void()>& steps)
{
    // Goes one page deeper than in_main_window. The back button has to lead to where Cmd_ende can
    // be clicked, because in_main_window does that next.
    in_main_window("Cmd_Hpt", [&] {
        click(*menu_, "Cmd_Sonstiges");
        click(*menu_, button);
        steps();
        click(*menu_, back);
    });
}

void Clerk::on_round_page(const QString& ak, const Steps& steps)
{
    in_window("Cmd_Gruppen_erstellen", "tab_erstellen", [&](QWidget& window) {
        click(window, "Cmd_Gr_erstellen");
        mark(window, "Page2/List1", ak);
        // The class is already marked here. The steps must leave the window open, as the two
        // Escapes that follow close it.
        steps(window);
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
    });
}

void Clerk::expect_boxes(const QStringList& beginnings)
{
    QStringList texts = take_texts();
    // Each text that begins as expected is cut to that beginning, so the comparison below covers
    // number and order as well, and a mismatch shows the full text. Stopping at the shorter list
    // is enough, since an extra or missing box still makes the lists unequal.
    for (int i = 0; i < std::min(texts.size(), beginnings.size()); ++i) {
        if (texts[i].startsWith(beginnings[i]))
            texts[i] = beginnings[i];
    }
    EXPECT_EQ(texts, beginnings);
}

void Clerk::import_download(const SampleDownload& download)
{
    in_window("Cmd_Neues_Turnier", "FORM_CLICKTT_ABGLEICH", [&](QWidget& window) {
        click(window, "cmd_neues_Turnier");
        will_answer({QMessageBox::Yes});
        will_choose_file(download.write_to(drive.filePath("teilnehmer.xml")));
        click(window, "Cmd_Click_tt");
        click(window, "Page1/Cmd_Beenden");
    });
    // One box comes for each competition between the question and the closing message, so a
    // download with two competitions has to give four texts.
    expect_boxes(QStringList("Daten wirklich löschen ?")
                 << QStringList(std::ssize(download.competitions), "Einzel - ") << "Die Teilnehmer stehen");
    enrol_newcomers();
}

void Clerk::enter_by_hand(const QString& name, const QString& club, const QString& ak)
{
    in_window("Command1", "ch_inp_tln", [&](QWidget& window) {
        click(window, "Check_Neu");
        // Everything is typed in one go, with a newline to end each entry. No internal number is
        // among them, so start_number_of knows this person by name.
        type(name + '\n' + club + '\n' + ak + "\n1400\n1990\n\n");
        press(Qt::Key_Escape);
    });
    expect_boxes({});
    enrol_newcomers();
}

void Clerk::enrol_newcomers()
{
    // Reads the whole table again after each entry, not just the new records. Known people only
    // get the same key written again, and the check of is_present keeps them from being listed
    // twice.
    for (const QJsonValue record : read_with_dbfread(ordner.path_of("ch_Teiln.dbf"))["records"].toArray()) {
        const QString internal_nr = record["INTERNALNR"].toString();
        const int start_number = record["LFD_NR"].toInt();
        start_number_of[internal_nr.isEmpty() ? record["NAME"].toString() : internal_nr] = start_number;
        // Indexing creates the book when a class turns up for the first time.
        if (ScoreBook& book = books[record["AK"].toString()]; !book.is_present(start_number))
            book.present.push_back(start_number);
    }
}

void Clerk::update_and_match(const SampleDownload& download)
{
    in_window("Cmd_Neues_Turnier", "FORM_CLICKTT_ABGLEICH", [&](QWidget& window) {
        click(window, "cmd_neues_Turnier");
        will_choose_file(download.write_to(drive.filePath("teilnehmer.xml")));
        click(window, "Page1/Cmd_Click_aktualisieren");
        // Takes the top row of both lists without looking at the names. The program then asks
        // about names that differ, and the Yes is queued for that.
        click_cell(window, "Lst_Spi_TTR", 0);
        click_cell(window, "Lst_tt_Alle", 0);
        will_answer({QMessageBox::Yes});
        click(window, "Cmd_TTR_Tausch");
        click(window, "Page3/Cmd_Beenden");
        click(window, "Page1/Cmd_Beenden");
    });
    expect_boxes({"Handabgleich nötig !", "Die beiden Namen sind nicht", "Aktualisierung abgeschlossen !"});
}

void Clerk::update(const SampleDownload& download)
{
    in_window("Cmd_Neues_Turnier", "FORM_CLICKTT_ABGLEICH", [&](QWidget& window) {
        click(window, "cmd_neues_Turnier");
        will_choose_file(download.write_to(drive.filePath("teilnehmer.xml")));
        click(window, "Page1/Cmd_Click_aktualisieren");
        click(window, "Page1/Cmd_Beenden");
    });
    // Had anybody been left over, "Handabgleich nötig !" would come first and fail this check.
    expect_boxes({"Aktualisierung abgeschlossen !"});
}

void Clerk::update_and_match_by_name(const SampleDownload& download,
                                     const std::pair<QString, QString>& crossed)
{
    in_window("Cmd_Neues_Turnier", "FORM_CLICKTT_ABGLEICH", [&](QWidget& window) {
        click(window, "cmd_neues_Turnier");
        will_choose_file(download.write_to(drive.filePath("teilnehmer.xml")));
        click(window, "Page1/Cmd_Click_aktualisieren");
        // The refused pair has to stay in both lists, because the loop below matches these people
        // again by their own names.
        mark(window, "Lst_Spi_TTR", crossed.first);
        mark(window, "Lst_tt_Alle", crossed.second);
        will_answer({QMessageBox::No});
        click(window, "Cmd_TTR_Tausch");
        // The list is read afresh each time, since a matched person leaves it; the loop ends only
        // because of that. A name that the other list doesn't show makes mark throw.
        while (!rows_of(window, "Lst_Spi_TTR").isEmpty()) {
            const QString name = rows_of(window, "Lst_Spi_TTR").front().section(u'|', 0, 0);
            mark(window, "Lst_Spi_TTR", name);
            mark(window, "Lst_tt_Alle", name);
            click(window, "Cmd_TTR_Tausch");
        }
        click(window, "Page3/Cmd_Beenden");
        click(window, "Page1/Cmd_Beenden");
    });
    // The question about names appears once, for the crossed pair. The matches by equal names must
    // not raise it.
    expect_boxes({"Handabgleich nötig !", "Die beiden Namen sind nicht", "Aktualisierung abgeschlossen !"});
}

void Clerk::create_round(const QString& ak)
{
    ScoreBook& book = books.at(ak);
    on_round_page(ak, [&](QWidget& window) {
        // The number of winning sets is chosen only before the first round of a class: 3 winning
        // sets click Page2/Option3.
        if (book.round == 0)
            click(window, QString("Page2/Option%1").arg(book.winning_sets));
        // The answer is queued only when the question is sure to come, which is after a restore
        // that left a later round in place.
        if (results_left_over_.contains(ak))
            will_answer({QMessageBox::Yes});
        click(window, "Page2/Cmd_ok");
    });
    // The book moves on while the text is built, so a book at round 0 expects "Runde: 01" and
    // stands at 1 afterwards.
    const QString created = QString("Spieleliste der Runde: 0%1 für %2 erstellt !").arg(++book.round).arg(ak);
    // Erasing reports whether the class was marked and clears the mark in the same step, so the
    // question is expected once for each restore.
    if (results_left_over_.erase(ak) > 0)
        expect_boxes({"Die aktuelle Runde nochmals erstellen ?", created});
    else
        expect_boxes({created});
}

void Clerk::redo_round(const QString& ak)
{
    on_round_page(ak, [&](QWidget& window) {
        // Rounds count from 1 and rows from 0, so round 2 is row 1. At least one round must have
        // been created.
        click_cell(window, "Page2/List2", books.at(ak).round - 1);
        will_answer({QMessageBox::Yes});
        click(window, "Page2/Cmd_ok");
    });
    expect_boxes({"Die aktuelle Runde nochmals erstellen ?", "Spieleliste der Runde"});
    books.at(ak).strike_current_round();
}

QStringList Clerk::print_and_scan_slips(const QString& ak)
{
    in_window("Cmd_Gruppen_erstellen", "tab_erstellen", [&](QWidget& window) {
        click(window, "Cmd_Ausdrucke");
        mark(window, "Page3/List1", ak);
        click(window, "Check_BarCode");
        will_print_preview();
        click(window, "Cmd_Schiri");
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
    });
    // Only the last printout counts, whatever was printed before it.
    return scan_barcodes(printed().value(printed().size() - 1));
}

void Clerk::open_round(const QString& ak)
{
    choose(*menu_, "Page1/List1", ak);
}

/// The pop-up says which game it is for.
void Clerk::will_enter_sets(ScoreBook& book)
{
    // The game is looked up when the pop-up is open, not when this is called. That way the right
    // sets go in even when slips are scanned in random order. The book must already know the
    // pairings.
    will_work_in("Form_Ergebniseingabe", [&book](QWidget& popup) {
        type(book.game(text_of(popup, "Text1").toInt()).typed_sets() + '\n');
    });
}

void Clerk::enter_results(const QString& ak, Entry entry)
{
    ScoreBook& book = books.at(ak);
    // Printing starts from the start menu, so it has to be over before the main window opens.
    QStringList slips = entry == Entry::scanned ? print_and_scan_slips(ak) : QStringList();
    in_main_window(entry == Entry::scanned ? "Cmd_Hpt_BarCode" : "Cmd_Hpt", [&] {
        open_round(ak);
        std::vector<Game> games = pairings_in_grid(*menu_);
        // Results are settled in the book before anything is entered, because the pop-up fetches
        // them from there. When only the score is typed, the program never learns the points of
        // the sets, and sets_known records that.
        for (Game& game : games) {
            book.play(game, luck_);
            game.sets_known = entry != Entry::typed;
        }
        book.note_pairings(games);
        // One slip for each game also keeps the draw below from dividing by zero. A failure leaves
        // only these steps, so in_main_window still goes back to the menu.
        ASSERT_EQ(slips.size(), entry == Entry::scanned ? std::ssize(games) : 0);

        for (const Game& game : games) {
            // Nothing here selects a row, so typed scores and sets rely on the program moving
            // through the games in the order of the grid.
            if (entry == Entry::typed) {
                type(game.typed_score() + '\n');
            } else if (entry == Entry::by_sets) {
                will_enter_sets(book);
                press(Qt::Key_Right);
                press(Qt::Key_Down);
            } else {
                will_enter_sets(book);
                // Draws any remaining slip and removes it, so each is scanned once. The loop's
                // game only counts here. The fixed seed of luck_ gives the same order on each run.
                type(slips.takeAt(static_cast<int>(luck_() % slips.size())) + '\n');
            }
        }
        EXPECT_THAT(rows_of(*menu_, "Page1/List1"), testing::Contains(ak + "|^"));
    });
}

void Clerk::play_round(const QString& ak, Entry entry)
{
    create_round(ak);
    enter_results(ak, entry);
}

void Clerk::turn_result_round(const QString& ak, int game_number)
{
    Game& game = books.at(ak).game(game_number);
    // Turning 11:7 into 7:11 in every set also turns the score that is typed below.
    for (auto& [points_a, points_b] : game.sets)
        std::swap(points_a, points_b);
    game.sets_known = false;
    in_main_window("Cmd_Hpt", [&] {
        open_round(ak);
        double_click_cell(*menu_, "List5", game.round - 1);
        // Numbers run on without gaps within a round: if the grid starts at game 9, game 11 is in
        // row 2. The grid is read after the round has been chosen, since it shows that round.
        click_cell(*menu_, "Grid1", game_number - pairings_in_grid(*menu_).at(0).number);
        type(game.typed_score() + '\n');
    });
}

void Clerk::withdraw(const QString& ak, int start_number)
{
    on_further_page("Cmd_fehlende", "Cmd_Abbr", [&] {
        choose(*menu_, "List4", ak);
        mark(*menu_, "Grid_Tln_fehlt", QString::number(start_number));
        click(*menu_, "Cmd_sperren");
        click(*menu_, "Page4/Cmd_ok");
    });
    // Only the list of those present changes; the games already in the book stay.
    std::erase(books.at(ak).present, start_number);
}

void Clerk::back_up()
{
    in_window("Backup", "ch_backup", [](QWidget& window) {
        click(window, "cmd_backup");
        press(Qt::Key_Escape);
    });
    expect_boxes({"Speichern beendet !"});
    // Copies all books at the moment of the backup, and a later backup replaces this copy.
    backed_up_ = books;
}

void Clerk::restore_backup()
{
    in_window("Backup", "ch_backup", [this](QWidget& window) {
        will_answer({QMessageBox::Yes});
        click(window, "Cmd_Restore");
        press(Qt::Key_Escape);
    });
    expect_boxes({"ACHTUNG: alle vorhandenen Dateien", "RESTORE abgeschlossen !"});
    // Has to run before the books are replaced, as it compares both states. With a backup at round
    // 2 and a book at round 3, the class is marked.
    for (const auto& [ak, book] : backed_up_) {
        // A round played after the backup stays, and its next creation asks before it replaces the results.
        if (books.at(ak).round > book.round)
            results_left_over_.insert(ak);
    }
    books = backed_up_;
}

void Clerk::show_standings(const QString& ak)
{
    click(*menu_, "Cmd_Auswertung");
    choose(*menu_, "Page2/List2", ak);
}

QStringList Clerk::standings_on_screen(const QString& ak)
{
    QStringList rows;
    in_main_window("Cmd_Hpt", [&] {
        show_standings(ak);
        rows = rows_of(*menu_, "Grid2");
    });
    // The screen gives the absent a place as well.
    for (int absent = 0; auto& row : rows) {
        // Each place moves up by the number of absent people above it: places 1, 2 (absent) and 3
        // become 1 and 2. The absent row itself is blanked, and standings_in skips it.
        const QString place = QString::number(row.section(u'|', 0, 0).toInt() - absent);
        absent += row.endsWith("fehlt");
        row = row.endsWith("fehlt") ? QString() : place + '|' + row.section(u'|', 1);
    }
    return standings_in(rows);
}

QString Clerk::export_participants()
{
    in_window("Command1", "ch_inp_tln", [](QWidget& window) {
        click(window, "Cmd6_Excel");
        press(Qt::Key_Escape);
    });
    // Emptying the list leaves nothing for the next export to mistake for its own file. The result
    // is an empty path if nothing was opened.
    return std::exchange(opened_files, {}).value(0);
}

QString Clerk::export_current_round(const QString& ak)
{
    in_window("Cmd_Gruppen_erstellen", "tab_erstellen", [&](QWidget& window) {
        click(window, "Cmd_Excel");
        choose(window, "Page6/List1", ak);
        click(window, "Cmd_Liste");
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
    });
    return std::exchange(opened_files, {}).value(0);
}

QString Clerk::export_workbook(const QString& ak, const QString& button)
{
    on_further_page("Cmd_Excel", "Page8/Cmd_Beenden", [&] {
        choose(*menu_, "Page8/List1", ak);
        click(*menu_, "Page8/" + button);
        // Not each button brings up this extra choice, so it is answered only when it shows.
        if (control(*menu_, "Cont_Zusatz").isVisible())
            click(*menu_, "Cont_Zusatz/Option1");
    });
    return std::exchange(opened_files, {}).value(0);
}

QString Clerk::export_web_page(const QString& ak, const QString& button)
{
    const QString path = drive.filePath("seite.html");
    on_further_page("Cmd_Html", "Page7/Cmd_Beenden", [&] {
        choose(*menu_, "Page7/List1", ak);
        // The path is the same for each export, so an earlier page must go first or it could pass
        // for the new one.
        files::remove(path);
        will_choose_file(path);
        click(*menu_, "Page7/" + button);
        // Expected inside the steps, because in_main_window accepts no boxes at its end.
        expect_boxes({"E R L E D I G T"});
    });
    return path;
}

QString Clerk::export_certificates(const QString& ak)
{
    in_main_window("Cmd_Hpt", [&] {
        show_standings(ak);
        will_answer({QMessageBox::Yes});
        click(*menu_, "Cmd_Urkunden");
        expect_boxes({"Alle Spieler dieser Disziplin", "E R L E D I G T"});
    });
    return drive.filePath("EXTERNE_v_ERGEBNISANZEIGE/__Urkunden_Daten.csv");
}

QString Clerk::upload(const QStringList& boxes)
{
    const QString path = drive.filePath("Turnier_Ergebnisse.xml");
    // The page asks whether the download is of today, and goes by the date of this file.
    wall_clock::hold_at(QFileInfo(ordner.path_of(datei::Spieler_ttr)).lastModified());
    in_window("Cmd_Neues_Turnier", "FORM_CLICKTT_ABGLEICH", [&](QWidget& window) {
        click(window, "Cmd_Upload_Clicktt");
        click(window, "Cont_Disziplin/cmdAddall");
        will_choose_file(path);
        click(window, "Cmd_XML_erstellen");
        click(window, "Page2/Cmd_Beenden");
    });
    // A mismatch is recorded without stopping, so the path is returned either way.
    expect_boxes(boxes);
    return path;
}
