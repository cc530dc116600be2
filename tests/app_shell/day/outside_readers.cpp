/*
 * Brings workbooks, web pages, round tables and the upload into the same plain lines, so that they
 * can be compared as string lists whatever their source. Sheets and web pages first become rows
 * with '|' between the cells, and then share standings_in or games_in. Round tables and uploads
 * are read record by record and meet the others in game_line.
 */
#include "tests/app_shell/day/outside_readers.h"

#include "tests/support/desk_test.h"
#include "tests/support/seen_sheet.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {

/// Without the blanks, brackets and number signs that only serve the look.
QStringList cells_of(QString row)
{
    // "# 5|(3 : 1)" becomes the cells "5" and "3:1".
    static const QRegularExpression decoration("[ #()]");
    return row.remove(decoration).split(u'|');
}

QString game_line(int number, int a, int b, QStringList scores)
{
    scores.removeAll("");
    // Gives lines such as "17: 5-9 3:1 11:7".
    return QString("%1: %2-%3 %4").arg(number).arg(a).arg(b).arg(scores.join(u' '));
}

struct GameColumns {
    int number, a, b, score;
};

QStringList games_in(const QStringList& rows, GameColumns column)
{
    QStringList lines;
    for (const QString& row : rows) {
        const QStringList cells = cells_of(row);
        // Headings and blank rows have no positive number here and drop out; value() also covers
        // rows that are too short. All cells from the score column to the end count as scores.
        if (const int number = cells.value(column.number).toInt(); number > 0)
            lines += game_line(number, cells.value(column.a).toInt(), cells.value(column.b).toInt(),
                               cells.mid(column.score));
    }
    return lines;
}

QStringList rows_of_web_page(const QString& path)
{
    static const QRegularExpression markup(R"(<[^>]*>|&nbsp;|&#xA0;|&#160;|[\x{a0}\r\n]|&#13;)");
    QStringList rows =
        QString(run_tool("xmllint", {"--html", "--xpath", "//td/table/tr[td]", path})).split("</tr>");
    // The ends of cells must become '|' before the tags are removed, or the cells would run
    // together.
    for (QString& row : rows)
        row.replace("</td>", "|").remove(markup);
    return rows;
}

} // namespace

QStringList standings_in(const QStringList& rows)
{
    QStringList lines;
    for (const QString& row : rows) {
        const QStringList cells = cells_of(row);
        // Also makes sure that cells[1] exists.
        if (cells.value(1).toInt() > 0) {
            // Going through a number evens out the spelling: "+12" becomes "12", and a blank cell
            // "0".
            const QString balls = QString::number(cells.value(9).toInt());
            lines +=
                (QStringList{cells[0].section(u'.', 0, 0), cells[1]} << cells.mid(5, 4) << balls).join(u'|');
        }
    }
    return lines;
}

QStringList standings_in_workbook(const QString& path)
{
    return standings_in(SeenSheet(path).rows());
}

QStringList games_in_workbook(const QString& path)
{
    return games_in(SeenSheet(path).rows(), {.number = 1, .a = 2, .b = 6, .score = 9});
}

QStringList standings_in_web_page(const QString& path)
{
    return standings_in(rows_of_web_page(path));
}

QStringList games_in_web_page(const QString& path)
{
    return games_in(rows_of_web_page(path), {.number = 0, .a = 1, .b = 4, .score = 6});
}

QStringList games_in_round_table(const QString& path)
{
    QStringList lines;
    for (const QJsonValue record : read_with_dbfread(path)["records"].toArray()) {
        // Both set counts share one number: 31 means 3:1, and 3 means 0:3.
        const int sets = record["SÄTZE"].toInt();
        if (const int number = record["SPIEL"].toInt(); number > 0)
            lines += game_line(number, record["NR_A"].toInt(), record["NR_B"].toInt(),
                               {QString("%1:%2").arg(sets / 10).arg(sets % 10)});
    }
    return lines;
}

QStringList games_in_upload(const QString& path, const QString& age_group,
                            const QHash<QString, int>& start_number_of_id)
{
    // Keeps only matches whose two sides are both listed among the players of the same
    // competition.
    const QString query = QString("/tournament/competition[@age-group='%1']/matches/match"
                                  "[@player-a=../../players/player/@id][@player-b=../../players/player/@id]");
    QStringList lines;
    for (const QString& match :
         QString(run_tool("xmllint", {"--nonet", "--xpath", query.arg(age_group), path}))
             .split(u'\n', Qt::SkipEmptyParts)) {
        // The blank before the name keeps "nr" from matching the end of a longer attribute name.
        const auto value = [&](const QString& name) {
            return match.section(' ' + name + "=\"", 1).section(u'"', 0, 0);
        };
        QStringList scores{value("sets-a") + ':' + value("sets-b")};
        for (const QChar set : QString("1234567"))
            scores += value(QString("set-a-") + set) + ':' + value(QString("set-b-") + set);
        // Sets that were not played stand as 0:0.
        scores.removeAll("0:0");
        // An unknown id gives 0, which shows up in the line.
        lines += game_line(value("nr").toInt(), start_number_of_id[value("player-a")],
                           start_number_of_id[value("player-b")], scores);
    }
    return lines;
}
