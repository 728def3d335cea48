// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "nativedoc.h"

#include <QMap>

namespace native {

namespace {

// The value tree of Haskell's `show`: constructor applications, lists, tuples, records, literals.
struct Node
{
    // Which fields hold data depends on this. Con keeps its name in text and its arguments in
    // children, String and Number use text alone, and the other kinds use children alone.
    enum Kind
    {
        Con,
        List,
        Tuple,
        Record,
        String,
        Number
    } kind = Con;
    QString text; // constructor name, string or number
    QList<Node> children;
};

// A recursive descent parser with one cursor. Each method starts at the cursor and leaves it just
// past what it read. There are no exceptions: after a failure the loops stop on error_ or on the
// end of the text, and the half-built nodes go back up to read(), which reports the failure.
class Reader
{
public:
    explicit Reader(const QString &s) : s_(s) {}

    bool read(Node &root)
    {
        root = value();
        skipSpace();
        // One value must fill the whole text, so anything but white space after it is an error.
        if (error_.isEmpty() && i_ != s_.size())
            fail("trailing text");
        return error_.isEmpty();
    }
    QString error() const { return error_; }

private:
    void skipSpace()
    {
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
    }
    // Moves the cursor past white space for good, so string() must not use it between the quotes.
    // At the end it gives a null QChar, which is no letter, digit or bracket and so matches no
    // token.
    QChar peek()
    {
        skipSpace();
        return i_ < s_.size() ? s_[i_] : QChar();
    }
    void fail(const QString &why)
    {
        // Only the first failure is kept, as later ones follow from it. The offset must be taken
        // before the next line moves the cursor to the end, which is what stops the loops that
        // test only the position.
        if (error_.isEmpty())
            error_ = QString("%1 at offset %2").arg(why).arg(i_);
        i_ = s_.size();
    }
    void expect(QChar c)
    {
        if (peek() != c)
            fail(QString("expected '%1'").arg(c));
        else
            ++i_;
    }
    static bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '\''; }
    bool atAtom()
    {
        const QChar c = peek();
        // A comma, a closing bracket or the end of the text is no atom, and so ends a
        // constructor's argument list.
        return c.isLetter() || c.isDigit() || c == '"' || c == '(' || c == '[' || c == '{' || c == '-';
    }

    // A constructor with its arguments, or a single atom.
    Node value()
    {
        if (!peek().isLetter())
            return atom();
        Node n;
        n.text = identifier();
        if (peek() == '{')
            n.children << record();
        // Arguments are atoms, not values, so a bare name among them takes nothing after it: "A B
        // 1" is A with two children, B and 1, while "A (B 1)" gives A one child.
        while (error_.isEmpty() && atAtom())
            n.children << atom();
        return n;
    }

    Node atom()
    {
        const QChar c = peek();
        if (c.isLetter()) {
            Node n;
            n.text = identifier();
            if (peek() == '{')
                n.children << record(); // record syntax binds tighter than application
            return n;
        }
        if (c == '"')
            return string();
        if (c.isDigit() || c == '-')
            return number();
        if (c == '(' || c == '[') {
            const QChar close = c == '(' ? ')' : ']';
            ++i_;
            Node n;
            n.kind = c == '(' ? Node::Tuple : Node::List;
            // If the text ends before the bracket closes, value() fails on the null character and
            // error_ ends the loop.
            while (error_.isEmpty() && peek() != close) {
                n.children << value();
                if (peek() == ',')
                    ++i_;
                else if (peek() != close)
                    fail("expected ',' or closing bracket");
            }
            expect(close);
            // "(A 1)" becomes the node A itself, so grouped arguments look like plain ones to the
            // tree's users. An empty "()" stays a Tuple without children.
            if (n.kind == Node::Tuple && n.children.size() == 1)
                return n.children.first(); // just parentheses
            return n;
        }
        if (c == '{')
            return record();
        fail("unexpected character");
        return {};
    }

    Node record()
    {
        expect('{');
        Node n;
        n.kind = Node::Record;
        while (error_.isEmpty() && peek() != '}') {
            // The field name is dropped; values are known only by their order.
            identifier();
            expect('=');
            n.children << value();
            if (peek() == ',')
                ++i_;
        }
        expect('}');
        return n;
    }

    QString identifier()
    {
        skipSpace();
        const qsizetype start = i_;
        while (i_ < s_.size() && isIdentChar(s_[i_]))
            ++i_;
        if (start == i_)
            fail("expected an identifier");
        return s_.mid(start, i_ - start);
    }

    Node number()
    {
        skipSpace();
        const qsizetype start = i_;
        if (i_ < s_.size() && s_[i_] == '-')
            ++i_;
        while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == '.' || s_[i_] == 'e'))
            ++i_;
        Node n;
        n.kind = Node::Number;
        n.text = s_.mid(start, i_ - start);
        return n;
    }

    // Haskell string literal: \" \\ \n \t \DDD (decimal) \xHH \oOOO and the empty \&.
    Node string()
    {
        expect('"');
        Node n;
        n.kind = Node::String;
        // Reads s_ directly, since white space inside the quotes belongs to the string.
        while (i_ < s_.size() && s_[i_] != '"') {
            QChar c = s_[i_++];
            if (c != '\\') {
                n.text += c;
                continue;
            }
            // A backslash ends the text: leave the loop and let expect() below report the missing
            // quote.
            if (i_ >= s_.size())
                break;
            c = s_[i_++];
            if (c.isDigit() || c == 'x' || c == 'o') {
                const int base = c == 'x' ? 16 : c == 'o' ? 8 : 10;
                // A decimal escape has no marker letter, so the character just taken is its first
                // digit and must be read again.
                if (base == 10)
                    --i_;
                // Takes as many digits as the base allows: the first 8, 10 or all 22 characters of
                // the list. "\8217" gives U+2019, and in "\233\&1" the empty escape keeps the 1
                // out of the number.
                const qsizetype start = i_;
                while (i_ < s_.size() &&
                       QString("0123456789abcdefABCDEF").left(base == 16 ? 22 : base).contains(s_[i_]))
                    ++i_;
                const char32_t code = s_.mid(start, i_ - start).toUInt(nullptr, base);
                // Goes through UTF-32 because a code above U+FFFF needs two QChars.
                n.text += QString::fromUcs4(&code, 1);
            } else if (c == 'n') {
                n.text += '\n';
            } else if (c == 't') {
                n.text += '\t';
            } else if (c != '&') {
                n.text += c;
            }
        }
        expect('"');
        return n;
    }

    const QString &s_;
    qsizetype i_ = 0;
    QString error_;
};

const QMap<QString, unsigned> &styleNames()
{
    static const QMap<QString, unsigned> names{
        {"Strong", Strong},           {"Emph", Emph},
        {"Underline", Underline},     {"Strikeout", Strikeout},
        {"Superscript", Superscript}, {"Subscript", Subscript},
        {"SmallCaps", SmallCaps},
    };
    return names;
}

// Rows of this table, not of tables nested in its cells.
int countRows(const Node &n)
{
    // Stops at the row without looking into its cells, which is what keeps nested tables out of
    // the count.
    if (n.kind == Node::Con && n.text == "Row")
        return 1;
    int rows = 0;
    for (const Node &c : n.children)
        rows += countRows(c);
    return rows;
}

TableShape tableShape(const Node &table)
{
    // Table attr caption colspecs head bodies foot
    TableShape shape;
    // With any other number of arguments the positions below mean nothing, and the shape stays 0
    // by 0.
    if (table.children.size() == 6) {
        shape.columns = int(table.children[2].children.size());
        // Children 3 to 5 are head, bodies and foot, so header and footer rows count too.
        for (int i = 3; i < 6; ++i)
            shape.rows += countRows(table.children[i]);
    }
    return shape;
}

// "2.54cm" and "96px" both give 1. A length in another unit, such as a percentage, gives 0, which
// imageSize() takes as not given.
double inches(const QString &length)
{
    if (length.endsWith("in"))
        return length.chopped(2).toDouble();
    if (length.endsWith("cm"))
        return length.chopped(2).toDouble() / 2.54;
    if (length.endsWith("px"))
        return length.chopped(2).toDouble() / 96;
    return 0;
}

// Image attr alt target, where attr is (id, classes, [(key, value)]).
QSizeF imageSize(const Node &image)
{
    if (image.children.isEmpty() || image.children[0].children.size() != 3)
        return {};
    double w = 0, h = 0;
    for (const Node &kv : image.children[0].children[2].children) {
        if (kv.children.size() != 2)
            continue;
        if (kv.children[0].text == "width")
            w = inches(kv.children[1].text);
        else if (kv.children[0].text == "height")
            h = inches(kv.children[1].text);
    }
    // One side alone is not enough: unless both are above zero the size is left empty.
    return w > 0 && h > 0 ? QSizeF(w, h) : QSizeF();
}

// Depth first, in document order. styles and inNote are passed by value, so what a node adds
// reaches its descendants but not its siblings: a Str inside Emph inside Strong gets 1 | 2 = 3.
void walk(const Node &n, unsigned styles, bool inNote, Expected &e)
{
    if (n.kind == Node::Con) {
        if (n.text == "Str" && n.children.size() == 1) {
            e.words << Word{n.children[0].text, styles, inNote};
            return;
        }
        if (n.text == "Meta")
            return; // \info: not shown
        if (n.text == "Image") {
            e.images << imageSize(n); // its alt text is no text of the document
            return;
        }
        if (n.text == "Note")
            inNote = true;
        // Added before the descent, so a parent table precedes those nested in it. There is no
        // return here, as the words in the cells are still wanted.
        if (n.text == "Table")
            e.tables << tableShape(n);
        // Constructors that are no style add 0 and pass the styles on unchanged.
        styles |= styleNames().value(n.text, 0);
    }
    for (const Node &c : n.children)
        walk(c, styles, inNote, e);
}

} // namespace

Expected parse(const QString &nativeText)
{
    Expected e;
    Node root;
    Reader reader(nativeText);
    if (!reader.read(root)) {
        // The tree is walked only after a full parse, so with an error set the lists are empty,
        // never partial.
        e.error = reader.error();
        return e;
    }
    walk(root, 0, false, e);
    return e;
}

} // namespace native
