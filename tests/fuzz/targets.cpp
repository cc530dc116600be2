/*
 * Turns raw fuzzer bytes into arguments for the readers of tables, downloads, set entries and
 * scanned slips. Leading bytes are used up as choices where a reader needs more than its text, and
 * results are discarded, since only a crash or sanitizer report counts. A Failure is an accepted
 * answer only where it is caught, in the table reader.
 */
#include "tests/fuzz/targets.h"

#include "clicktt_exchange/download.h"
#include "platform_adapters/failure.h"
#include "platform_adapters/xbase/table.h"
#include "results_entry/satzeingabe.h"
#include "results_entry/uebertragung.h"
#include "results_entry/zettel_lesen.h"

namespace fuzz {

namespace {

void read_every_cell(const xbase::Table& table)
{
    for (int row = 0; row < table.size(); ++row) {
        (void)table.deleted(row);
        for (int field = 0; field < table.layout().size(); ++field) {
            const xbase::Cell cell{row, field};
            (void)table.bytes(cell);
            (void)table.text(cell);
            // Caught for each cell, so that one refused value doesn't keep the remaining cells
            // from being read.
            try {
                switch (table.layout()[field].type) {
                case xbase::Type::number:
                    (void)table.number(cell);
                    break;
                case xbase::Type::date:
                    (void)table.date(cell);
                    break;
                case xbase::Type::flag:
                    (void)table.flag(cell);
                    break;
                default:
                    break;
                }
            } catch (const Failure&) {
                // A number that doesn't fit: the reader says so.
            }
        }
    }
}

} // namespace

void table_and_memo(QByteArrayView input)
{
    if (input.isEmpty())
        return;
    const bool with_memo = (input.front() & 1) != 0;
    input = input.sliced(1);
    qsizetype split = input.size();
    if (with_memo && input.size() >= 2) {
        // Two bytes, low one first, place the border between table and memo: 5 and 1 give 261, and
        // with 100 bytes left 261 % 100 = 61. The size still includes these two bytes, so the
        // border can lie past the shortened input and is capped below; the memo is then empty.
        split = (static_cast<uchar>(input[0]) | static_cast<uchar>(input[1]) << 8) % input.size();
        input = input.sliced(2);
        split = std::min(split, input.size());
    }
    std::optional<xbase::MemoFile> memo;
    if (with_memo)
        memo = xbase::MemoFile::parse(input.sliced(split).toByteArray());
    try {
        read_every_cell(xbase::Table::parse(input.first(split).toByteArray(), memo, "fuzz.dbf"));
    } catch (const Failure&) {
        // A damaged table is refused with a message that names it.
    }
}

void download(QByteArrayView input)
{
    (void)download_lesen(input);
}

void set_entry(QByteArrayView input)
{
    if (input.size() < 2)
        return;
    const auto choice = static_cast<uchar>(input[0]);
    // Both scores stay within 0 to 5: a choice of 20 gives 2 and 3. The second byte yields 2 to 5
    // winning sets, and its top bit switches click_ball.
    const Stand stand{choice % 6, (choice / 6) % 6};
    const Zaehlweise zaehlweise{.gewinnsaetze = 2 + static_cast<uchar>(input[1]) % 4,
                                .click_ball = (static_cast<uchar>(input[1]) & 0x80) != 0};
    const QString text = QString::fromUtf8(input.sliced(2));
    (void)uebertragen(text, stand, zaehlweise);
    (void)gew_wechsel(text, zaehlweise.gewinnsaetze);
    (void)negiert(text);
    (void)mit_ziffer(text, (choice & 1) ? QStringLiteral("-7") : QStringLiteral("1"));
}

void slip_code(QByteArrayView input)
{
    const QString typed = QString::fromUtf8(input);
    (void)zettel_lesen(typed);
}

} // namespace fuzz
