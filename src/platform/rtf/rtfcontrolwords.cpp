// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/rtf/rtfcontrolwords.h"

#include <unordered_map>

namespace rtf::detail {

namespace {

using Table = std::unordered_map<std::string_view, Cw>;

// Builds the map from a control word's name to the Cw id the reader switches on; lookupWord makes
// it once and answers each later query from it. Words with an effect of their own come first, then
// three families of destinations that differ in what happens to their text: shown, shown as a list
// marker, or skipped. The keys are views of string literals, which live as long as the program, so
// a key added here must not point into a temporary string.
Table makeTable()
{
    Table t{
        {"rtf", Cw::Rtf},
        {"fonttbl", Cw::FontTable},
        {"colortbl", Cw::ColorTable},
        {"pict", Cw::Picture},
        {"footnote", Cw::Footnote},
        {"upr", Cw::UnicodeAlt},
        {"ud", Cw::UnicodeText},

        {"ansi", Cw::Ansi},
        {"mac", Cw::Mac},
        {"pc", Cw::Pc},
        {"pca", Cw::Pca},
        {"ansicpg", Cw::AnsiCodePage},
        {"deff", Cw::DefaultFont},
        {"uc", Cw::UnicodeSkip},
        {"u", Cw::Unicode},
        {"bin", Cw::Bin},

        {"f", Cw::Font},
        {"fnil", Cw::FontNil},
        {"fbidi", Cw::FontNil},
        {"froman", Cw::FontRoman},
        {"fswiss", Cw::FontSwiss},
        {"fmodern", Cw::FontModern},
        {"fscript", Cw::FontScript},
        {"fdecor", Cw::FontDecor},
        {"ftech", Cw::FontTech},
        {"fcharset", Cw::FontCharset},
        {"cpg", Cw::FontCodePage},

        {"red", Cw::Red},
        {"green", Cw::Green},
        {"blue", Cw::Blue},

        {"pngblip", Cw::PngBlip},
        {"jpegblip", Cw::JpegBlip},
        {"emfblip", Cw::OtherBlip},
        {"wmetafile", Cw::OtherBlip},
        {"macpict", Cw::OtherBlip},
        {"pmmetafile", Cw::OtherBlip},
        {"dibitmap", Cw::OtherBlip},
        {"wbitmap", Cw::OtherBlip},
        {"picwgoal", Cw::PicWidthGoal},
        {"pichgoal", Cw::PicHeightGoal},
        {"picscalex", Cw::PicScaleX},
        {"picscaley", Cw::PicScaleY},

        {"plain", Cw::Plain},
        {"b", Cw::Bold},
        {"i", Cw::Italic},
        {"ul", Cw::Underline},
        {"ulw", Cw::Underline},
        {"uldb", Cw::Underline},
        {"ulth", Cw::Underline},
        {"uld", Cw::UnderlineDotted},
        {"ulthd", Cw::UnderlineDotted},
        {"uldash", Cw::UnderlineDashed},
        {"uldashd", Cw::UnderlineDashed},
        {"uldashdd", Cw::UnderlineDashed},
        {"ulldash", Cw::UnderlineDashed},
        {"ulthdash", Cw::UnderlineDashed},
        {"ulwave", Cw::UnderlineWave},
        {"ulhwave", Cw::UnderlineWave},
        {"ululdbwave", Cw::UnderlineWave},
        {"ulnone", Cw::UnderlineNone},
        {"strike", Cw::Strike},
        {"striked", Cw::Strike},
        {"scaps", Cw::SmallCaps},
        {"caps", Cw::Caps},
        {"super", Cw::Super},
        {"sub", Cw::Sub},
        {"nosupersub", Cw::NoSuperSub},
        {"up", Cw::Up},
        {"dn", Cw::Down},
        {"fs", Cw::FontSize},
        {"cf", Cw::Foreground},
        {"cb", Cw::Background},
        {"highlight", Cw::Background},
        {"chcbpat", Cw::Background},
        {"v", Cw::Hidden},

        {"pard", Cw::Pard},
        {"ql", Cw::AlignLeft},
        {"qc", Cw::AlignCenter},
        {"qr", Cw::AlignRight},
        {"qj", Cw::AlignJustify},
        {"qd", Cw::AlignJustify},
        {"li", Cw::LeftIndent},
        {"ri", Cw::RightIndent},
        {"fi", Cw::FirstIndent},
        {"sb", Cw::SpaceBefore},
        {"sa", Cw::SpaceAfter},
        {"intbl", Cw::InTable},
        {"itap", Cw::TableLevel},
        {"rtlpar", Cw::RightToLeftPar},
        {"ltrpar", Cw::LeftToRightPar},

        {"par", Cw::Par},
        {"sect", Cw::Par},
        {"page", Cw::Page},
        {"line", Cw::Line},
        {"tab", Cw::Tab},
        {"emdash", Cw::EmDash},
        {"endash", Cw::EnDash},
        {"emspace", Cw::EmSpace},
        {"enspace", Cw::EnSpace},
        {"bullet", Cw::Bullet},
        {"lquote", Cw::LeftQuote},
        {"rquote", Cw::RightQuote},
        {"ldblquote", Cw::LeftDoubleQuote},
        {"rdblquote", Cw::RightDoubleQuote},
        {"chftn", Cw::FootnoteMark},

        {"trowd", Cw::RowDefaults},
        {"trleft", Cw::RowLeft},
        {"cellx", Cw::CellRight},
        {"cell", Cw::Cell},
        {"nestcell", Cw::NestedCell},
        {"row", Cw::Row},
        {"nestrow", Cw::NestedRow},
    };

    // Groups whose text is part of the document.
    for (std::string_view name : {"field", "fldrslt", "shppict", "shprslt", "result", "nesttableprops"}) {
        // emplace leaves an existing key alone, so a name already in the list above would keep its
        // first meaning. The pairs matter here: \fldrslt is read while \fldinst is skipped, and
        // \shppict is read while \nonshppict is skipped, so that a field or picture written in two
        // forms appears once. \nesttableprops is read for the row definitions inside it, with
        // \nonesttables, the text for readers without nested tables, skipped.
        t.emplace(name, Cw::ReadDest);
    }
    // A separate id from ReadDest keeps a paragraph's number or bullet distinguishable from
    // ordinary shown text.
    t.emplace("pntext", Cw::ListMarker);
    t.emplace("listtext", Cw::ListMarker);
    // Groups that hold no visible text of the body (most writers also mark them with \*).
    for (std::string_view name : {"info",        "stylesheet",    "header",       "headerl",
                                  "headerr",     "headerf",       "footer",       "footerl",
                                  "footerr",     "footerf",       "ftnsep",       "ftnsepc",
                                  "ftncn",       "aftnsep",       "aftnsepc",     "aftncn",
                                  "fldinst",     "nonshppict",    "nonesttables", "xe",
                                  "tc",          "tcn",           "txe",          "rxe",
                                  "bkmkstart",   "bkmkend",       "pn",           "pnseclvl",
                                  "pntxta",      "pntxtb",        "listtable",    "listoverridetable",
                                  "revtbl",      "rsidtbl",       "filetbl",      "colorschememapping",
                                  "themedata",   "datastore",     "latentstyles", "generator",
                                  "objdata",     "objclass",      "objname",      "template",
                                  "userprops",   "docvar",        "comment",      "annotation",
                                  "atnid",       "atnauthor",     "atndate",      "atnref",
                                  "atnparent",   "atnicn",        "atntime",      "author",
                                  "operator",    "title",         "subject",      "keywords",
                                  "doccomm",     "company",       "category",     "manager",
                                  "hlinkbase",   "password",      "passwordhash", "do",
                                  "shpinst",     "picprop",       "blipuid",      "falt",
                                  "panose",      "fname",         "pgdsctbl",     "mmathPr",
                                  "xmlnstbl",    "wgrffmtfilter", "protusertbl",  "background",
                                  "listpicture", "formfield",     "datafield",    "private",
                                  "buptim",      "creatim",       "printim",      "revtim",
                                  "leveltext",   "levelnumbers"}) {
        // A name left out of this list is looked up as Unknown with destination false, so nothing
        // in the result tells the reader that its group holds text to hide. When adding one, check
        // that the group cannot carry body text, since skipping takes the whole group.
        t.emplace(name, Cw::SkipDest);
    }
    return t;
}

// Relies on the order of the enum: the destinations stand together from Rtf to SkipDest. Picture
// lies inside the range, while Unknown just before it and Ansi just after it do not. A new
// destination has to be added between the two ends, and nothing else may be put there.
bool isDestination(Cw id)
{
    return id >= Cw::Rtf && id <= Cw::SkipDest;
}

} // namespace

// Takes the bare word, without backslash or numeric argument, and matches it exactly, case
// included: "fs" is found, "fs24" and "FS" are not.
WordInfo lookupWord(std::string_view name)
{
    // Built at the first call and constant from then on; C++ guarantees that the initialisation of
    // a local static runs once even with several threads.
    static const Table table = makeTable();
    const auto it = table.find(name);
    // An unlisted word is no error: it yields the default WordInfo, Unknown and not a destination.
    if (it == table.end()) {
        return {};
    }
    // So "pict" gives Picture with destination true, and "b" gives Bold with destination false.
    return {it->second, isDestination(it->second)};
}

} // namespace rtf::detail
