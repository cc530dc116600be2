/*
 * Splits a start tag into two pieces of at most 254 bytes plus a count of the blanks at the seam,
 * and joins them again, returning the result only if it still parses as exactly one tag.
 */
#include "clicktt_exchange/starttag.h"

#include "clicktt_exchange/xml_tags.h"

#include <algorithm>

namespace {

constexpr qsizetype piece_width = 254;
constexpr qsizetype most_blanks = 99;

} // namespace

void starttag_ablegen(Konkurrenz& konkurrenz, QByteArrayView tag)
{
    const QByteArray kept = xml_cut(tag, 2 * piece_width);
    QByteArray first = kept.left(piece_width);
    // Blanks at the seam are counted instead of stored: a first piece of 254 bytes ending in 3
    // blanks becomes 251 bytes and a count of 3.
    while (first.endsWith(' '))
        first.chop(1);
    const qsizetype blanks = std::min(kept.size(), piece_width) - first.size();

    konkurrenz.competitio = first;
    konkurrenz.c_leer_c = static_cast<int>(std::min(blanks, most_blanks));
    // With blanks missing, the rest would make it a whole tag, but another one.
    konkurrenz.competit_1 = blanks <= most_blanks ? kept.mid(piece_width) : QByteArray();
}

std::optional<QByteArray> starttag(const Konkurrenz& konkurrenz)
{
    const QByteArray tag =
        konkurrenz.competitio + QByteArray(std::max(konkurrenz.c_leer_c, 0), ' ') + konkurrenz.competit_1;
    const auto tags = xml_tags(tag);
    const bool whole = tags && tags->size() == 1 && tags->front().text == tag;
    return whole ? std::optional(tag) : std::nullopt;
}
