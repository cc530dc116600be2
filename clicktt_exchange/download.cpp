/*
 * Turns the bytes of a click-tt download into competitions with their persons, or into the reason
 * for refusing it. download_lesen checks the raw bytes, splits them into tags and groups these
 * into elements, which wettbewerb_lesen and the functions below it read one by one. Names and age
 * groups are kept twice: as the bytes that go back into the upload, and as corrected text for
 * people to read. Elements are only views into the list of tags, which must outlive them.
 */
#include "clicktt_exchange/download.h"

#include "clicktt_exchange/korrekturen.h"
#include "clicktt_exchange/starttag.h"
#include "clicktt_exchange/xml_tags.h"
#include "platform_adapters/code_page.h"

#include <algorithm>
#include <span>

namespace {

using Tags = std::span<const XmlTag>;

template <class R>
int width_of(QStringView field)
{
    // One layout for each record type, built on first use and then kept.
    static const xbase::Layout layout = R::columns().layout();
    return layout[layout.find(field).value()].width;
}

/// The bytes of a value, for a field that goes back into the upload.
template <class R>
QByteArray bytes_for(QStringView field, QByteArrayView value)
{
    return xml_cut(value, width_of<R>(field));
}

/// The same for a text field, whose code page keeps every byte.
template <class R>
QString code_for(QStringView field, QByteArrayView value)
{
    return cp1252::decode(bytes_for<R>(field, value));
}

template <class R>
QString text_for(QStringView field, const QString& text)
{
    // The cut comes before the trimming, so leading blanks use up some of the width.
    return text.left(width_of<R>(field)).trimmed();
}

Korrigiert lesbar(QByteArrayView value)
{
    // Entities are decoded first, so that the correction sees the characters they stand for.
    return UTF8_Korrektur(xml_decoded(value).trimmed());
}

QString wie_gelesen(QByteArrayView value)
{
    // The composed form makes an umlaut written as letter plus accent equal to the single
    // character.
    return QString::fromUtf8(xml_decoded(value)).normalized(QString::NormalizationForm_C);
}

/// For each element of this name its start tag and the tags inside it.
std::vector<Tags> elements(Tags tags, QByteArrayView name)
{
    const QByteArray end_name = '/' + name.toByteArray();
    // An element ends at its end tag or at the next start tag of the same name, so one without an
    // end tag does not swallow its successor.
    const auto is_boundary = [&](const XmlTag& tag) { return tag.name == name || tag.name == end_name; };

    std::vector<Tags> found;
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        // The start tag is part of the span, so front() is valid on each element. For player,
        // person, /player the span holds the first two.
        if (tag->name == name)
            found.emplace_back(tag, std::find_if(tag + 1, tags.end(), is_boundary));
    }
    return found;
}

QByteArrayView first_value(Tags tags, QByteArrayView attribute)
{
    for (const XmlTag& tag : tags) {
        if (const auto value = tag.find(attribute))
            return *value;
    }
    // An empty view if no tag has the attribute.
    return {};
}

Konkurrenz Tour_Daten(const XmlTag& tag)
{
    Konkurrenz k;
    k.type = code_for<Konkurrenz>(u"type", tag.value("type"));
    // Must be read before the lines below, which use the remark for bttv and for the age group.
    k.ttr_remark = code_for<Konkurrenz>(u"ttr_remark", tag.value("ttr-remarks"));
    k.bttv = ist_bttv(k.ttr_remark) ? "BTTV" : "";
    k.age_group0 = bytes_for<Konkurrenz>(u"age_group0", tag.value("age-group"));
    k.age_group =
        text_for<Konkurrenz>(u"age_group", Bayern_Test(lesbar(tag.value("age-group")).text, k.ttr_remark));
    starttag_ablegen(k, tag.text);
    return k;
}

void namen_lesen(Person& p, const XmlTag& tag)
{
    p.lastname = bytes_for<Person>(u"lastname", tag.value("lastname"));
    p.firstname = bytes_for<Person>(u"firstname", tag.value("firstname"));
    p.club_name = bytes_for<Person>(u"club_name", tag.value("club-name"));

    const Korrigiert nachname = lesbar(tag.value("lastname"));
    const Korrigiert vorname = lesbar(tag.value("firstname"));
    const Korrigiert verein = lesbar(tag.value("club-name"));
    p.nachname = text_for<Person>(u"nachname", nachname.text);
    p.vorname = text_for<Person>(u"vorname", vorname.text);
    // Put together from the parts already cut to their own fields, then cut once more to the width
    // of this one.
    p.name = text_for<Person>(u"name", p.nachname + ' ' + p.vorname);
    p.verein = text_for<Person>(u"verein", verein.text);
    // Notes that at least one of the three texts is flagged by the correction. The matching of an
    // update later puts its own mark in this field.
    p.utf8 = nachname.utf8 || vorname.utf8 || verein.utf8 ? "x" : "";
}

Person person_lesen(const XmlTag& tag, const XmlTag& entry, const Konkurrenz& konkurrenz)
{
    Person p;
    namen_lesen(p, tag);
    p.geb_jahr = code_for<Person>(u"geb_jahr", tag.value("birthyear"));
    p.licence_nr = code_for<Person>(u"licence_nr", tag.value("licence-nr"));
    p.sex = code_for<Person>(u"sex", tag.value("sex"));
    p.ttr = code_for<Person>(u"ttr", tag.value("ttr")).trimmed();
    p.internalnr = code_for<Person>(u"internalnr", tag.value("internal-nr")).trimmed();
    p.club_nr = code_for<Person>(u"club_nr", tag.value("club-nr"));
    p.verband = code_for<Person>(u"verband", tag.value("club-federation-nickname"));
    // Type and id belong to the entry, not to the person, so both partners of a double carry the
    // same player id.
    p.type = code_for<Person>(u"type", entry.value("type"));
    p.player = code_for<Person>(u"player", entry.value("id"));
    p.age_group = konkurrenz.age_group;
    p.age_group0 = konkurrenz.age_group0;
    p.type0 = text_for<Person>(u"type0", konkurrenz.type);
    return p;
}

std::vector<Person> xml_import_tln(Tags competition, const Konkurrenz& konkurrenz)
{
    std::vector<Person> personen;
    for (const Tags entry : elements(competition, "player")) {
        // At most two persons for a double and one for any other entry; further person tags are
        // passed over.
        int wanted = entry.front().value("type") == "double" ? 2 : 1;
        for (const XmlTag& tag : entry) {
            // The name is tested first, so only person tags use up the number wanted.
            if (tag.name == "person" && wanted-- > 0)
                personen.push_back(person_lesen(tag, entry.front(), konkurrenz));
        }
    }
    return personen;
}

bool begins_with(const QString& text, QStringView word)
{
    return text.trimmed().startsWith(word, Qt::CaseInsensitive);
}

Wettbewerb wettbewerb_lesen(Tags competition)
{
    const XmlTag& tag = competition.front();
    Wettbewerb w{.konkurrenz = Tour_Daten(tag), .age_group_wie_gelesen = wie_gelesen(tag.value("age-group"))};
    const QString& type = w.konkurrenz.type;
    // Competitions of another type are kept without persons, and download_lesen then drops them
    // unless they come first.
    if (begins_with(type, u"EINZEL") || begins_with(type, u"DOPPEL") || begins_with(type, u"MIXED"))
        w.personen = xml_import_tln(competition, w.konkurrenz);
    // A missing start date is noted only where there are persons.
    w.ohne_start_date = !w.personen.empty() && !tag.find("start-date");
    return w;
}

void kopf_lesen(Download& download, Tags head, QByteArrayView bytes)
{
    const QByteArrayView name = first_value(head, "name");
    download.name_wie_gelesen = wie_gelesen(name);

    // The data of the tournament goes into the first competition, which download_lesen keeps even
    // when it has no persons, so front() is valid.
    Konkurrenz& k = download.wettbewerbe.front().konkurrenz;
    k.turn_name = text_for<Konkurrenz>(u"turn_name", lesbar(name).text);
    k.tour_id = code_for<Konkurrenz>(u"tour_id", first_value(head, "tournament-id"));
    // All bytes before the first competition, kept unchanged.
    k.file_kopf = bytes.toByteArray();
}

} // namespace

std::variant<Download, Ablehnung> download_lesen(QByteArrayView datei)
{
    const qsizetype begin = datei.indexOf("<competition");
    // The end is looked for only after the first competition; if either is missing, end is -1 and
    // the file is refused.
    const qsizetype end = begin < 0 ? -1 : datei.indexOf("</tournament>", begin);
    if (end < 0)
        return Ablehnung{Ablehnung::Art::keine_teilnehmer};
    // Without the opening bracket the search finds both the start and the end tag, and lower case
    // makes it independent of spelling.
    if (datei.toByteArray().toLower().contains("matches>"))
        return Ablehnung{Ablehnung::Art::upload_datei};
    if (auto fehler = xml_fehler(datei))
        return Ablehnung{Ablehnung::Art::fehlerhaft, std::move(*fehler)};

    // Only the part before the tournament's end tag is split. If that fails the list is empty, and
    // the check below refuses the file.
    const std::vector<XmlTag> tags = xml_tags(datei.first(end)).value_or(std::vector<XmlTag>());
    const std::vector<Tags> competitions = elements(tags, "competition");
    // Still needed after the search above, which also finds longer tag names that begin with the
    // same word.
    if (competitions.empty())
        return Ablehnung{Ablehnung::Art::keine_teilnehmer};

    Download download;
    for (const Tags competition : competitions) {
        Wettbewerb wettbewerb = wettbewerb_lesen(competition);
        // The first competition stays in any case, because it carries the head; later ones need at
        // least one person.
        if (download.wettbewerbe.empty() || !wettbewerb.personen.empty())
            download.wettbewerbe.push_back(std::move(wettbewerb));
    }
    const XmlTag& first = competitions.front().front();
    // The head is what stands before the first competition, once as tags and once as bytes. Both
    // ranges end at its start tag, whose text points into the bytes of datei.
    kopf_lesen(download, {tags.data(), &first}, {datei.begin(), first.text.begin()});
    return download;
}

bool ist_einzelspieler(const Person& person)
{
    // Compares only the beginning, without regard to case or to blanks around the value.
    return begins_with(person.type, u"SINGLE");
}

bool ist_doppelspieler(const Person& person)
{
    return begins_with(person.type, u"DOUBLE");
}
