/*
 * Shows the participants through a vector of positions, so that sorting and filtering never move
 * the records themselves. Each change of data, order or filter ends in zeilen_bilden, which builds
 * the positions anew and looks for the participant who was current before. Row numbers hold only
 * until the next rebuild; what is carried across it is the position in alle_.
 */
#include "participants/teilnehmerliste.h"

#include "platform_adapters/collation.h"

#include <algorithm>

namespace {

bool passt(const Teilnehmer& teilnehmer, Ordnung ordnung, const QString& text)
{
    switch (ordnung) {
    case Ordnung::name:
        return teilnehmer.name.startsWith(text, Qt::CaseInsensitive);
    case Ordnung::verein:
        return teilnehmer.verein.startsWith(text, Qt::CaseInsensitive);
    case Ordnung::ak:
        return teilnehmer.ak.startsWith(text, Qt::CaseInsensitive);
    default:
        bool ist_zahl = false;
        // toInt yields 0 for a text that is no number, so without ist_zahl "abc" would match a
        // participant numbered 0.
        return text.toInt(&ist_zahl) == teilnehmer.lfd_nr && ist_zahl;
    }
}

} // namespace

void Teilnehmerliste::auffrischen(std::vector<Teilnehmer> alle)
{
    alle_ = std::move(alle);
    zeilen_bilden(aktuelle_position());
}

std::vector<Teilnehmer> Teilnehmerliste::gezeigte() const
{
    return picked(alle_, zeilen_);
}

void Teilnehmerliste::gehe_zu(int zeile)
{
    // With no rows the upper bound would be -1, below the lower one, which std::clamp doesn't
    // allow.
    zeile_ = zeilen_.empty() ? keine_zeile : std::clamp(zeile, 0, size() - 1);
}

void Teilnehmerliste::blaettern(int zeilen)
{
    // With ten rows and nobody current, -1 leads to row 9, the last; +1 gives 11 and is clamped to
    // 9 as well.
    gehe_zu((aktuell() ? zeile_ : size()) + zeilen);
}

void Teilnehmerliste::ordnen(Ordnung ordnung)
{
    ordnung_ = ordnung;
    zeilen_bilden(aktuelle_position());
}

void Teilnehmerliste::ordnung_waehlen(Ordnung ordnung)
{
    ordnen(ordnung);
    if (!aktuell())
        gehe_zu(size() - 1);
    // Who asks for the ratings wants to see the best, not the end of the list.
    if (ordnung == Ordnung::ttr && zeile_ == size() - 1)
        gehe_zu(0);
}

bool Teilnehmerliste::suchen(const QString& text)
{
    const QString gesucht = text.trimmed();
    // The member itself is the loop counter, so a hit leaves the found row current.
    for (zeile_ = 0; zeile_ < size(); ++zeile_) {
        if (passt((*this)[zeile_], ordnung_, gesucht))
            return true;
    }
    zeile_ = keine_zeile;
    return false;
}

void Teilnehmerliste::filtern(std::optional<Filter> filter)
{
    filter_ = std::move(filter);
    zeilen_bilden(aktuelle_position());
    if (filter_ || !aktuell())
        gehe_zu(0);
}

void Teilnehmerliste::filterfeld_waehlen(Filterfeld feld)
{
    filter_.reset();
    // An empty table takes this branch too, so that front() isn't called without a first element.
    if (aktuell() || alle_.empty())
        zeilen_bilden(aktuelle_position());
    else
        zeilen_bilden(reihenfolge(alle_, feld == Filterfeld::ak ? Ordnung::ak : Ordnung::verein).front());
}

void Teilnehmerliste::zeilen_bilden(int aktuelle_position)
{
    zeilen_ = reihenfolge(alle_, ordnung_);
    if (filter_)
        std::erase_if(zeilen_, [this](int position) { return !filter_->laesst_durch(alle_[position]); });
    // A participant whom the filter hides isn't found, and nobody is current then. keine_zeile
    // finds nothing either, as positions start at 0.
    const auto gefunden = std::ranges::find(zeilen_, aktuelle_position);
    zeile_ = gefunden == zeilen_.end() ? keine_zeile : static_cast<int>(gefunden - zeilen_.begin());
}
