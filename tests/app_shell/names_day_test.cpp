#include "tests/app_shell/day/clerk.h"
#include "tests/app_shell/day/outside_readers.h"

#include <QJsonArray>

using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

namespace {

const QString herren = "Herren", maedchen = "Mäd. 18";

/// Names as click-TT writes them: letters with separate accents, and letters that the tables lack. Every game
/// must go up under the person who played it, however alike the tables hold their names.
class NamesDayTest : public Clerk {
protected:
    /// The games of one competition of the upload, in the words of the score book.
    QStringList uploaded(const QString& path, const SampleDownload& download, int competition)
    {
        int id = download.first_player_id;
        for (int c = 0; c < competition; ++c)
            id += static_cast<int>(download.competitions[c].persons.size());
        QHash<QString, int> start_number_of_id;
        for (const SamplePerson& person : download.competitions[competition].persons)
            start_number_of_id[QString("PLAYER%1").arg(id++)] = start_number_of[person.internal_nr];
        return games_in_upload(path, QString::fromUtf8(download.competitions[competition].age_group),
                               start_number_of_id);
    }

    QStringList names_in_the_table()
    {
        QStringList names;
        for (const QJsonValue record :
             read_with_dbfread(ordner.path_of("ch_Teiln.dbf"))["records"].toArray()) {
            names +=
                QStringList{record["NAME"].toString(), record["VEREIN"].toString(), record["AK"].toString()}
                    .join('|');
        }
        return names;
    }

    static inline const QByteArray decomposed_u = "u\xCC\x88";
    const SamplePerson wang{"王", "小明", "TV Berg", "NU-W", "1250", "1996"};
    const SamplePerson li{"李", "小明", "TV Berg", "NU-L", "1150", "1997"};
    const SamplePerson ida{"M" + decomposed_u + "ller", "Ida", "TSV M" + decomposed_u + "nchen", "NU-I"};
    const SamplePerson ina{"Mu&#776;ller", "Ina", "TSV Mu&#x308;nchen", "NU-N"};

    std::vector<SamplePerson> men() const
    {
        std::vector<SamplePerson> persons = sample_persons(1, 6);
        persons.insert(persons.begin() + 2, {wang, li});
        return persons;
    }

    std::vector<SamplePerson> girls() const
    {
        std::vector<SamplePerson> persons = sample_persons(41, 4);
        persons.insert(persons.begin(), {ida, ina});
        return persons;
    }

    const QByteArray maedchen_decomposed = "Ma\xCC\x88"
                                           "dchen 18";
};

TEST_F(NamesDayTest, EveryGameGoesUpUnderThePersonWhoPlayedIt)
{
    const SampleDownload first{{{"Herren", men()}, {maedchen_decomposed, girls()}}};
    // Both men move to another age group in click-TT, which gives every entry a new id. The old ids name
    // other people now.
    SampleDownload second{
        {{"Herren A", men()}, {maedchen_decomposed, girls()}}, 3, "Ahorntal Open", "T-4712"};
    // Ida's entry is deleted in click-TT, and her old id passes on to Ina.
    SampleDownload third = second;
    third.competitions[1].persons.erase(third.competitions[1].persons.begin());

    QString path;
    at_the_desk([&] {
        import_download(first);
        EXPECT_THAT(names_in_the_table(),
                    IsSupersetOf({"_ __|TV Berg|Herren", "Müller Ida|TSV München|Mäd. 18",
                                  "Müller Ina|TSV München|Mäd. 18"}));
        ASSERT_EQ(books[maedchen].present.size(), 6);
        for (int round = 1; round <= 2; ++round) {
            play_round(herren, Entry::typed);
            play_round(maedchen, Entry::by_sets);
        }

        update_and_match_by_name(second, {"王 小明", "李 小明"});
        play_round(maedchen, Entry::typed);
        path = upload();
        EXPECT_THAT(uploaded(path, second, 0), UnorderedElementsAreArray(books[herren].game_lines(true)));
        EXPECT_THAT(uploaded(path, second, 1), UnorderedElementsAreArray(books[maedchen].game_lines(true)));

        update(third);
        QFile::remove(path);
        path = upload({"FEHLER 'PLAYER'-Zuordnung", "E R L E D I G T"});
    });

    // Ida's games are held back: the download knows her no more, and her old id is Ina's.
    QStringList but_idas;
    const QString idas = QString::number(start_number_of[ida.internal_nr]);
    for (const QString& line : books[maedchen].game_lines(true)) {
        const QString sides = line.section(u' ', 1, 1);
        if (sides.section(u'-', 0, 0) != idas && sides.section(u'-', 1, 1) != idas)
            but_idas += line;
    }
    EXPECT_EQ(but_idas.size(), 6);
    EXPECT_THAT(uploaded(path, third, 0), UnorderedElementsAreArray(books[herren].game_lines(true)));
    EXPECT_THAT(uploaded(path, third, 1), UnorderedElementsAreArray(but_idas));
    EXPECT_EQ(QString(run_tool("xmllint", {"--nonet", "--xpath", "count(//match)", path})).trimmed(), "14");
}

} // namespace
