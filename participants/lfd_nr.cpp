/*
 * Hands out start numbers from 1 up to hoechste_lfd_nr, either to a whole table at once or singly
 * through Nummernvergabe. That class works on the list of freie_lfd_nr, computed anew for each
 * call, and remembers only where the count stands.
 */
#include "participants/lfd_nr.h"

#include <algorithm>
#include <bitset>

namespace {

int hoechste_vergebene(std::span<const Teilnehmer> teilnehmer)
{
    int hoechste = 0;
    for (const Teilnehmer& t : teilnehmer)
        hoechste = std::max(hoechste, t.lfd_nr);
    return hoechste;
}

} // namespace

bool lfd_nr_vergeben(std::span<Teilnehmer> teilnehmer)
{
    int nummer = hoechste_vergebene(teilnehmer);
    for (Teilnehmer& t : teilnehmer) {
        if (t.lfd_nr != 0)
            continue;
        // Numbers given before this point stay in the records.
        if (nummer >= hoechste_lfd_nr)
            return false;
        t.lfd_nr = ++nummer;
    }
    return true;
}

std::vector<int> freie_lfd_nr(std::span<const Teilnehmer> teilnehmer)
{
    // One bit more than there are numbers, so that each number is its own index.
    std::bitset<hoechste_lfd_nr + 1> vergeben;
    for (const Teilnehmer& t : teilnehmer) {
        if (t.lfd_nr > 0 && t.lfd_nr <= hoechste_lfd_nr)
            vergeben.set(t.lfd_nr);
    }

    std::vector<int> frei;
    for (int nummer = 1; nummer <= hoechste_lfd_nr; ++nummer) {
        if (!vergeben[nummer])
            frei.push_back(nummer);
    }
    return frei;
}

int Nummernvergabe::vorschlagen(std::span<const Teilnehmer> teilnehmer)
{
    const std::vector<int> frei = freie_lfd_nr(teilnehmer);
    if (frei.empty())
        return keine_frei;
    if (in_lfdnr_alt_ == 0 || teilnehmer.empty())
        in_lfdnr_alt_ = hoechste_vergebene(teilnehmer);
    // The first free number above the count: with 3, 7 and 8 free, a count of 5 gives 7, and one
    // of 8 starts over at 3.
    const auto naechste = std::ranges::upper_bound(frei, in_lfdnr_alt_);
    return naechste == frei.end() ? frei.front() : *naechste;
}

int Nummernvergabe::waehlen(std::span<const Teilnehmer> teilnehmer, int nummer)
{
    if (!std::ranges::binary_search(freie_lfd_nr(teilnehmer), nummer))
        return keine_frei;
    // One below the choice, so that a number above the count is proposed again until it is saved;
    // max keeps a low choice from setting the count back.
    in_lfdnr_alt_ = std::max(in_lfdnr_alt_, nummer - 1);
    return nummer;
}
