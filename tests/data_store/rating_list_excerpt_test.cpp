/*
 * Checks that reading a rating list for a set of wanted persons yields just their rows, in list
 * order, and that a file cut short is reported.
 */
#include "data_store/ttr_tabelle.h"
#include "tests/support/desk_test.h"

namespace {

using RatingListExcerpt = DeskTest;

TEST_F(RatingListExcerpt, HoldsTheWantedPersonsOfEveryPieceAndNoticesACutFile)
{
    constexpr int count = 1000;
    write_sample_rating_list(ordner, count);
    QSet<QString> wanted{"NU0"};
    for (int nummer = 0; nummer < count; nummer += 3)
        wanted += sample_verbandsspieler(nummer).internalnr;

    const TtrTabelle liste(ordner, {TtrTabelle::TTR}, wanted);
    // The multiples of 3 from 0 to 999 are 334 persons; "NU0" adds no further row.
    ASSERT_EQ(liste.size(), 334);
    for (int row = 0; row < liste.size(); ++row)
        EXPECT_EQ(liste.text(row, TtrTabelle::TTR), sample_verbandsspieler(3 * row).ttr);

    const QString path = ordner.path_of(datei::ttr_tabelle);
    files::replace(path, files::read(path).chopped(50));
    EXPECT_THAT(failure_of([&] { TtrTabelle(ordner, {}, wanted).size(); }), HasText("unvollständig"));
}

} // namespace
