/*
 * Assembles HTML pages from cells that already carry their tags. Each block becomes a heading
 * table followed by a framed table of its rows, and the page joins all blocks and encodes them in
 * one go. Only `escaped` and `turnier_titel` escape what they are given, so callers must escape
 * stored text before they pass it to the other functions or put it in a block.
 */
#include "exports/html_dokument.h"

#include "platform_adapters/code_page.h"

namespace html {
namespace {

QString in_font(int size, const QString& content)
{
    return "<Font size='" + QString::number(size) + "'>" + content + "</FONT>";
}

QStringList lines_of(const Block& block)
{
    QStringList lines{R"(<CENTER><TABLE BORDER="0" CELLSPACING="2" ALIGN="Center">)",
                      R"(<TR><TD><P ALIGN="Center">)"};
    if (!block.title_line.isEmpty())
        lines << block.title_line;
    lines << "<FONT size='3'>" + bold(block.heading) + "</FONT>"
          << "</TD></TR></TABLE></CENTER>"
          << QString(R"(<CENTER><TABLE BGCOLOR="#FFFFF0" BORDER="%1" CELLSPACING="2">)").arg(block.border)
          << R"(<TR><TD><TABLE BORDER="0" CELLSPACING="0" CELLPADDING="0" ALIGN="Center">)";
    // Each cell becomes a line of its own. Cells come with their tags; only the row's tag is added
    // here.
    for (const QStringList& cells : block.rows)
        lines << "<TR>" << cells << "</TR>";
    return lines + QStringList{"</TABLE></TD></TR>", "</TABLE></CENTER>"};
}

} // namespace

QString blanks(int count)
{
    return QString("&nbsp;").repeated(count);
}

QString escaped(const QString& text, int width)
{
    // Filled up before the replacing, so that the width counts visible characters; longer text
    // isn't cut. The ampersand must go first, or "<" would end up as "&amp;lt;".
    return text.leftJustified(width).replace(u'&', "&amp;").replace(u'<', "&lt;").replace(u'>', "&gt;");
}

QString bold(const QString& content)
{
    return "<B>" + content + "</B>";
}

QString heading_cell(const QString& attributes, int font_size, const QString& content)
{
    return "<TH " + attributes + '>' + in_font(font_size, content) + "</TH>";
}

QString cell(const QString& opening_tag, const QString& content, int font_size)
{
    return opening_tag + in_font(font_size, content) + "</TD>";
}

QString turnier_titel(const QString& turniername)
{
    if (turniername.isEmpty())
        return {};
    return "<FONT size='5' color='#0000ff'>" + bold(escaped(turniername)) + "</FONT><BR>";
}

QByteArray page(const std::vector<Block>& blocks)
{
    QStringList lines{"<HTML>", "<HEAD>", "<TITLE>Orv</TITLE>", "</HEAD>", R"(<BODY bgcolor="#FFFF80">)"};
    for (const Block& block : blocks)
        lines += lines_of(block);
    lines += {"</BODY>", "</HTML>"};
    // The output begins with an empty line. Without blocks it is still a complete page with an
    // empty body.
    return "\r\n" + cp1252::encode(lines.join("\r\n"));
}

} // namespace html
