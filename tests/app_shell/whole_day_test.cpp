/*
 * Plays one tournament with three classes through the windows, in two sessions, and compares the
 * standings and the exports with the books kept alongside. The steps build on each other and must
 * run in the order of the test at the end: the corrections need rounds already played, and the
 * display files need the last ones. `download` is shared by the import, the update and the checks
 * of certificates and upload, so the changes of the second download reach them too. The expect
 * methods bring both sides into the same text lines before they compare them.
 */
#include "platform_adapters/code_page.h"
#include "tests/app_shell/day/clerk.h"
#include "tests/app_shell/day/outside_readers.h"
#include "tests/support/seen_sheet.h"

using testing::UnorderedElementsAreArray;

namespace {

// The quote and the slash are there to try the file names: the display copy of this class is
// called "Ext_Se'in_Sen_ru06.dbf", with an underscore for the slash.
const QString herren = "Herren", damen = "Damen", senioren = "Se'in/Sen";

/// A tournament from the download to the upload. What the program shows and writes is compared with the
/// score books, which know nothing but the games.
class WholeDayTest : public Clerk {
protected:
    void registration()
    {
        import_download(download);
        enter_by_hand("Oeztal E.", "Ahorntal", damen);
        // The desk knows the latecomer by the typed name, while the later checks look start
        // numbers up by internal number. Both keys must lead to the same number.
        start_number_of[latecomer.internal_nr] = start_number_of["Oeztal E."];
        // The book has to know this before the first senior round is played.
        books[senioren].winning_sets = 2;
    }

    void first_rounds()
    {
        // Over these two rounds each class changes its way of entry, so the standings rest on
        // mixed input.
        play_round(herren, Entry::scanned);
        play_round(damen, Entry::by_sets);
        play_round(senioren, Entry::typed);

        play_round(herren, Entry::typed);
        play_round(damen, Entry::typed);
        play_round(senioren, Entry::scanned);
        expect_true_standings();
    }

    /// A senior goes home, which the desk only hears when the next round has been played.
    void a_withdrawal_and_a_redo()
    {
        play_round(senioren, Entry::typed);
        withdraw(senioren, books[senioren].game(1).a);
        // The third round is drawn again without the withdrawn player, so its results have to be
        // entered a second time.
        redo_round(senioren);
        enter_results(senioren, Entry::by_sets);
        expect_true_standings();
    }

    void a_correction_of_the_first_round()
    {
        // Another round comes first, so the changed result has later rounds on top of it.
        play_round(herren, Entry::typed);
        turn_result_round(herren, 5);
        expect_true_standings();
    }

    void a_mishap_that_the_backup_undoes()
    {
        // The women's round and the men's redone round both come after the backup, so neither may
        // show in the standings once it is restored.
        back_up();
        play_round(damen, Entry::typed);
        redo_round(herren);
        restore_backup();
        expect_true_standings();
    }

    /// The latecomer is now in click-TT. The new ids overlap the old ones, so a stale id names someone else.
    void the_second_download()
    {
        download.tournament_id = "T-4712";
        download.first_player_id = 3;
        download.competitions[1].persons.push_back(latecomer);
        // The ids are counted in file order, so turning the list round gives the women other ids
        // than adding one person at the end would.
        std::ranges::reverse(download.competitions[1].persons);
        update_and_match(download);
    }

    void remaining_rounds()
    {
        for (const auto& [ak, last_round] : {std::pair(herren, 8), {damen, 6}, {senioren, 6}}) {
            // The book counts the rounds, and play_round must advance it or this loop would not
            // end. The count is read before the round is played, so 4 means that the fifth round
            // is entered by sets.
            while (books[ak].round < last_round)
                play_round(ak, books[ak].round == 4 ? Entry::by_sets : Entry::typed);
        }
        expect_true_standings();
    }

    void expect_true_standings()
    {
        for (const auto& [ak, book] : books)
            EXPECT_EQ(standings_on_screen(ak), book.standings()) << ak.toStdString() << ' ' << book.round;
    }

    void expect_true_workbooks(const QString& ak)
    {
        const ScoreBook& book = books[ak];
        // The books give two forms of a game line: `true` matches the export with the single sets,
        // `false` the plain list. A round number as second argument narrows the lines to that
        // round.
        EXPECT_EQ(standings_in_workbook(export_workbook(ak, "Cmd_Platz")), book.standings());
        EXPECT_EQ(games_in_workbook(export_workbook(ak, "Cmd_Liste")), book.game_lines(false));
        EXPECT_EQ(games_in_workbook(export_workbook(ak, "Cmd_Einzelsaetze")), book.game_lines(true));
        EXPECT_EQ(games_in_workbook(export_current_round(ak)), book.game_lines(false, book.round));
    }

    void expect_true_web_pages(const QString& ak)
    {
        const ScoreBook& book = books[ak];
        EXPECT_EQ(standings_in_web_page(export_web_page(ak, "Cmd_Platz")), book.standings());
        EXPECT_EQ(games_in_web_page(export_web_page(ak, "Cmd_Liste")), book.game_lines(false));
        EXPECT_EQ(games_in_web_page(export_web_page(ak, "Cmd_Tabelle")), book.game_lines(true));
    }

    void expect_true_participant_list()
    {
        // The classes are put into one list, and the order of the sheet is left open.
        QStringList present;
        for (const auto& [ak, book] : books) {
            for (const int start_number : book.present)
                present += '#' + QString::number(start_number);
        }
        EXPECT_THAT(SeenSheet(export_participants()).column(2, 4), UnorderedElementsAreArray(present));
    }

    void expect_true_certificates(const QString& ak)
    {
        QStringList expected{"Platz;Name;Verein"};
        for (const QString& line : books[ak].standings()) {
            // The first field of a line is the place and the second the start number: "3|17|..."
            // becomes "3.;" with the name and club of number 17.
            const SamplePerson person = person_with(line.section(u'|', 1, 1).toInt());
            expected += line.section(u'|', 0, 0) + ".;" + person.firstname + ' ' + person.lastname + ';' +
                        person.club_name;
        }
        // A line break at the end of the file would give an extra empty entry here and fail.
        EXPECT_EQ(cp1252::decode(files::read(export_certificates(ak))).remove(u'\r').split(u'\n'), expected);
    }

    void expect_true_display()
    {
        // The file names carry the last rounds that remaining_rounds plays, 8 and 6.
        EXPECT_EQ(games_in_round_table(display_copy("Ext_Herren_ru08.dbf")),
                  books[herren].game_lines(false, 8));
        EXPECT_EQ(games_in_round_table(display_copy("Ext_Se'in_Sen_ru06.dbf")),
                  books[senioren].game_lines(false, 6));
    }

    void expect_true_upload()
    {
        const QString path = upload();
        EXPECT_TRUE(files::read(path).startsWith(download.head()));
        // The ids run on across the competitions. After the second download the 35 men have 3 to
        // 37, so the latecomer, now first among the women, is PLAYER38.
        for (int id = download.first_player_id;
             const SampleCompetition& competition : download.competitions) {
            QHash<QString, int> start_number_of_id;
            for (const SamplePerson& person : competition.persons)
                start_number_of_id[QString("PLAYER%1").arg(id++)] = start_number_of[person.internal_nr];
            // The upload is searched by the age group of the download, the books by the name of
            // the class at the desk.
            const QString ak = competition.age_group.contains('/') ? senioren : competition.age_group;
            EXPECT_THAT(games_in_upload(path, competition.age_group, start_number_of_id),
                        UnorderedElementsAreArray(books[ak].game_lines(true)));
        }
    }

    SamplePerson person_with(int start_number) const
    {
        for (const SampleCompetition& competition : download.competitions) {
            for (const SamplePerson& person : competition.persons) {
                if (start_number_of[person.internal_nr] == start_number)
                    return person;
            }
        }
        // An unknown number gives an empty person, so the certificate check fails on a line
        // without a name. The latecomer can be found only after the second download.
        return {};
    }

    // The numbers 1 to 35, 41 to 53, 61 to 74 and 92 do not overlap, so a person belongs to one
    // class.
    SampleDownload download{{{"Herren", sample_persons(1, 35)},
                             {"Damen", sample_persons(41, 13)},
                             {"Seniorinnen/Senioren", sample_persons(61, 14)}}};
    const SamplePerson latecomer = sample_person(92);
};

TEST_F(WholeDayTest, FromTheDownloadToTheUpload)
{
    at_the_desk([this] {
        registration();
        first_rounds();
        a_withdrawal_and_a_redo();
        a_correction_of_the_first_round();
    });

    // The laptop was switched off over lunch.
    at_the_desk([this] {
        a_mishap_that_the_backup_undoes();
        the_second_download();
        remaining_rounds();

        expect_true_display();
        expect_true_participant_list();
        expect_true_workbooks(senioren);
        expect_true_web_pages(senioren);
        expect_true_certificates(damen);
        expect_true_upload();
    });
}

} // namespace
