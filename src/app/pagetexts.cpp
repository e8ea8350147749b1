// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagetexts.h"

#include <QCoreApplication>

namespace app {

namespace {

// A page's text as its translator sees it: each paragraph or block one text
// with its line breaks, and the empty or blank lines between them as they
// stand.
QStringList linesOf(std::initializer_list<const char *> units)
{
    // The list has one entry per displayed line, so its length depends on how many line breaks
    // each translation holds rather than on the number of units passed in.
    QStringList lines;
    for (const char *unit : units) {
        // Units that are empty or a single space skip translation and go in unchanged, so the
        // blank separators stay blank in every language and never reach a translator. Every other
        // unit is looked up under "PageTexts", the same context its QT_TRANSLATE_NOOP names, so
        // the catalog entry is found. Each pointer must be non-null, since its first character is
        // read.
        if (unit[0] == '\0' || qstrcmp(unit, " ") == 0)
            lines << QString::fromLatin1(unit);
        else
            lines << QCoreApplication::translate("PageTexts", unit).split(u'\n');
    }
    // split keeps empty parts and trims nothing. A unit "a\nb" yields "a" and "b", and a trailing
    // space such as the one in "How does it work? " stays in its entry.
    return lines;
}

// Looks up one text under the "PageTexts" context. Where no installed translation has it, Qt
// returns the source text itself.
QString translated(const char *text)
{
    // The lookup runs on every call, so a caller that asks again after the language changes gets
    // the newly installed translation.
    return QCoreApplication::translate("PageTexts", text);
}

} // namespace

// The list opens with one blank entry and the title, then ten paragraphs, each after a single
// blank entry, and ends with three blank entries. Each paragraph is one translatable unit with its
// own line breaks, so a translator may re-break its lines. The page then gets as many entries as
// the translation has lines.
QStringList storyLines()
{
    // Broken well inside the 66 characters a line may have, so that the memo's
    // 13 px bold at the window's start width does not wrap a line a second time.
    return linesOf({
        "",
        QT_TRANSLATE_NOOP("PageTexts", "The Story of the Brenvola System."),
        QT_TRANSLATE_NOOP("PageTexts", "This is the story of a man called Brenvola, who found\n"
                                       "a new way to multiply. With his way you do not need\n"
                                       "the times tables at all. You use a few small rules\n"
                                       "instead, and you write down the answer one digit at\n"
                                       "a time. Brenvola found his rules in a very hard place,\n"
                                       "as you will see."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Brenvola was born long ago, in a small town far\n"
                                       "away. As a boy he loved numbers more than\n"
                                       "anything else. He counted the steps to school, the\n"
                                       "birds on the roof and the stars in the sky, and he\n"
                                       "kept asking himself whether there might be a\n"
                                       "quicker way to do sums. When he grew up, numbers\n"
                                       "stayed his best friends."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Then dark times came to his country. Brenvola was\n"
                                       "taken away from his home and his family and locked\n"
                                       "up in a prison, although he had done nothing wrong.\n"
                                       "He stayed there for several years. The prison was\n"
                                       "cold, the food was poor and the days were long and\n"
                                       "sad. Many people lost all hope in such a place."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Brenvola did not give up. To keep his mind busy, he\n"
                                       "played with numbers in his head. He had no books\n"
                                       "and no pencil, so he kept everything in his memory.\n"
                                       "Day after day he looked at what happens when a\n"
                                       "number is multiplied by 2, by 3, and so on up to 9,\n"
                                       "and slowly he found patterns that nobody had\n"
                                       "shown him. Every pattern gave him new hope."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Out of these patterns he made his rules. Each digit\n"
                                       "you multiply by has its own short rule, built from a\n"
                                       "few mini-rules: take the number, double it, subtract\n"
                                       "it from ten or nine, add half of the neighbor, add five\n"
                                       "if the number is odd, and carry the tens. With them\n"
                                       "you find every digit of the answer without the times\n"
                                       "tables, working from right to left."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "At last Brenvola was set free. He was tired and\n"
                                       "weak, but he had kept his treasure: the rules in his\n"
                                       "head. He wrote them down and showed them to\n"
                                       "teachers and children, who were surprised how fast\n"
                                       "even young pupils could multiply with them."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Later a mathematical institute was opened where\n"
                                       "his method was taught to children and grown-ups.\n"
                                       "Pupils who had found arithmetic difficult learned\n"
                                       "that they could do it, and do it fast. Many of them\n"
                                       "began to enjoy numbers for the first time, and soon\n"
                                       "the method was known in many places."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "The story of Brenvola shows that a hard time does\n"
                                       "not have to stop you. Patience and the will to keep\n"
                                       "trying can turn even a bad situation into something\n"
                                       "good. Remember this the next time a problem looks\n"
                                       "too hard for you."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "The story told here comes from a book about the\n"
                                       "Brenvola system, written by people who learned the\n"
                                       "method and passed it on. You can find books about\n"
                                       "the method in your school library or in a public\n"
                                       "library. Ask your teacher or the librarian to help you."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Please note: this program teaches only the basic\n"
                                       "multiplication algorithms of the Brenvola system.\n"
                                       "The whole system is much larger, and once you know\n"
                                       "these rules well, there is a lot more to discover.\n"
                                       "Have fun!"),
        "",
        "",
        "",
    });
}

// The help text has twenty-four translatable blocks, from the "Brenvola Arithmetic" heading to the
// keyboard block. One empty unit ends a block. Two in a row leave a wider gap, as after the
// heading, before the Work Page block and before Help/ Guide Me. Headings such as "Help/ Show
// Answer" are the first line of their own unit, so a heading and its body are translated together.
QStringList helpLines()
{
    // Unlike storyLines, this list begins straight with the heading, with no blank entry before
    // it, and like it ends with three blank entries.
    return linesOf({
        QT_TRANSLATE_NOOP("PageTexts", "Brenvola Arithmetic"),
        "",
        "",
        QT_TRANSLATE_NOOP("PageTexts", "The Brenvola system is another way to multiply, without the\n"
                                       "multiplication tables. The tables are results that you have\n"
                                       "memorized. The Brenvola system is a combination of memorized\n"
                                       "mini-rules, and the mini-rules give you the results."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Basically the mini-rules are:\n"
                                       "Look at the number.\n"
                                       "Take the number.\n"
                                       "Double the number.\n"
                                       "If the number is odd, add five.\n"
                                       "Add half of the previous number, always without the fraction.\n"
                                       "Add the whole previous number.\n"
                                       "Subtract from ten.\n"
                                       "Subtract from nine.\n"
                                       "Double the result.\n"
                                       "Subtract one or two from the last number.\n"
                                       "Subtract one or two from half of the last number.\n"
                                       "The algorithm of every multiplier combines some of them."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "The rules come in four groups of similar rules:\n"
                                       "0, 1 and 2 are the simplest. You already know them.\n"
                                       "5, 6 and 7 are the next simplest.\n"
                                       "3 and 4 are similar to 8 and 9.\n"
                                       "8 and 9 form the last group.\n"
                                       "Look for the similarities between the rules of a group;\n"
                                       "they make the rules easier to remember."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "How does it work? \n"
                                       "Why do the mini-rules give the right answer? The reasons come\n"
                                       "from algebra. When you learn algebra, you will be able to see\n"
                                       "why every rule works."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "The Story Page tells the history of Brenvola, who invented\n"
                                       "the method. His history can inspire you to persevere."),
        "",
        "",
        QT_TRANSLATE_NOOP("PageTexts", "The Work Page presents a multiplication problem to practice.\n"
                                       "Click on Work Page in the menu to open it."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Enter a Multiplicand.\n"
                                       "It can have up to four digits. \n"
                                       "We recommend that you start with a simple number,\n"
                                       "like 2222 or 3333."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Enter a single digit Multiplier.\n"
                                       "We recommend that you start with 5.\n"
                                       "The rule for five is an easy one to begin with.\n"
                                       "Try this order for ease of learning: 5,6,7,8,9,3,4. \n"
                                       "You already know the rules for 1 and 2."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "The cursor will be placed in the Product fields. \n"
                                       "Read the rules for your multiplier.\n"
                                       "Follow the advice given below the product.\n"
                                       "Practice each rule until you know it as well as the times table."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Which number is which?\n"
                                       "The first number of the multiplicand is its units digit, on the right: start there and work from right to left.\n"
                                       "The neighbor of a digit is the digit to its right; the first number has none.\n"
                                       "The last number, or left-hand number, is the digit furthest to the left."),
        "",
        "",
        QT_TRANSLATE_NOOP("PageTexts", "When the product is complete, the tutor says \"Very Good!\" and empties the sheet, with the cursor in the multiplicand for your next problem."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "To practice one rule on many numbers, enter a new multiplicand and the same multiplier each time, or let the tutor set exercises for a group of rules under Practice/ Multipliers."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Incorrect answers are not accepted. If the number you type into the product field does not appear, it is not correct. \n"
                                       "Read the rules and guidelines again.\n"
                                       "This is the quick start guide to the program."),
        "",
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Help/ Guide Me\n"
                                       "The step by step guidance gives you advice on each step.\n"
                                       "You will find it in the box just below the product fields."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "The Rule\n"
                                       "The whole rule for your multiplier is always shown, below the step guide."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Help/ Show Answer \n"
                                       "Checking it displays the product to the right of the\n"
                                       "product fields.\n"
                                       "You may check it while you are working.\n"
                                       "Click on it again to uncheck it and remove the answer."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Help/ Language\n"
                                       "Choose the language of the tutor. The exercise in hand stays as it is."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "View/ Zoom In, Zoom Out, Actual Size\n"
                                       "Zoom In (Ctrl and +) makes the pages larger, up to three times their size.\n"
                                       "Zoom Out (Ctrl and -) makes them smaller again.\n"
                                       "Actual Size (Ctrl and 0) brings back the size they were made for.\n"
                                       "The work page is never smaller than the zoom you choose. In a larger window it grows further, until it fills the window.\n"
                                       "The program remembers the zoom for the next time."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Practice/ New Exercise\n"
                                       "The tutor sets an exercise for you and puts the cursor in the product.\n"
                                       "Choose how many digits the multiplicand has under Practice/ Digits, "
                                       "and which multipliers you practise under Practice/ Multipliers.\n"
                                       "When you have solved one, the next one comes at once."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Practice/ Multipliers/ What I Get Wrong\n"
                                       "The tutor remembers from day to day which rules you know well and which "
                                       "you still get wrong, and sets more exercises with the rules you have not "
                                       "learned yet.\n"
                                       "A rule you know well comes back now and then, after a day, a few days, "
                                       "then weeks, so that you keep it; an exercise you slipped on comes back a "
                                       "few exercises later with new numbers."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Practice/ Clear Sheet\n"
                                       "Press Esc on the work page to leave an exercise and start again."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "Practice/ Progress\n"
                                       "Shows how many exercises you solved today and on all days, which rules you have "
                                       "mastered, and how much you practised each day.\n"
                                       "Practice/ Save Progress... writes all your exercises to a file for your teacher.\n"
                                       "The file has a line for each exercise you solved: your name, when, the numbers, the "
                                       "seconds it took, the wrong tries and their columns, and whether the answer was shown. "
                                       "A spreadsheet opens it."),
        "",
        QT_TRANSLATE_NOOP("PageTexts", "The keyboard\n"
                                       "F10 opens the menu bar; the arrow keys move in it, Return chooses and Esc closes it.\n"
                                       "TAB moves between the cells of the work page.\n"
                                       "Alt with the underlined letter of a menu opens it."),
        "",
        "",
        "",
    });
}

// Returns five entries in fixed order, translated at each call. Only the first takes the version,
// through %1, so a translation that drops %1 shows no version there. Lines two and three and lines
// four and five make the two pairs that the header shows after the heading.
QStringList storyHeaderLines(const QString &version)
{
    // The header labels are 11 px bold in fixed widths from 184 px on, so
    // every line stays under 30 characters.
    return {
        translated(QT_TRANSLATE_NOOP("PageTexts", "Brenvola Multiplication %1")).arg(version),
        translated(QT_TRANSLATE_NOOP("PageTexts", "Free software (GNU GPL v3+)")),
        translated(QT_TRANSLATE_NOOP("PageTexts", "Saves only when you ask")),
        translated(QT_TRANSLATE_NOOP("PageTexts", "Found a mistake or a problem?")),
        translated(QT_TRANSLATE_NOOP("PageTexts", "Please tell your teacher.")),
    };
}

// Replaces %1 in "Version %1" with whatever string the caller passes. The text is looked up afresh
// each time, so it follows a language change.
QString aboutVersionLine(const QString &version)
{
    return translated(QT_TRANSLATE_NOOP("PageTexts", "Version %1")).arg(version);
}

// Returns a single fixed line with no arguments, looked up at each call in the "PageTexts"
// context.
QString aboutSlogan()
{
    return translated(QT_TRANSLATE_NOOP("PageTexts", "Multiply without the tables!"));
}

// Returns one paragraph with no line breaks of its own, so the page that shows it decides where
// the lines wrap.
QString aboutDescription()
{
    // Only what is true of this program: it names no book or site the
    // pupil could not find.
    return translated(QT_TRANSLATE_NOOP("PageTexts",
                                        "This program shows pupils another way to multiply, without the "
                                        "times tables, one digit at a time. Why the method works can be "
                                        "understood through Algebra."));
}

namespace {
// A file-local flag, false until setRecordGoesToClassServer changes it. It is read and written
// only through the two functions below.
bool sentToClassServer = false;
} // namespace

// Only stores the flag. Nothing in this file rereads it: aboutFactLines takes the choice as its
// own parameter instead.
void setRecordGoesToClassServer(bool sent)
{
    sentToClassServer = sent;
}

// Reports the last value set, or false if no value was ever set.
bool recordGoesToClassServer()
{
    return sentToClassServer;
}

// Returns seven entries. Only the third takes the version, and only the fourth and fifth depend on
// classServer. Because classServer defaults to false, a caller that leaves it out gets the offline
// wording that says nothing leaves the computer. The first two lines and the last two stay the
// same either way.
QStringList aboutFactLines(const QString &version, bool classServer)
{
    // No web address anywhere: the program talks to no network but a
    // class's own server, and a pupil is better served by a person than by
    // a link.
    return {
        translated(QT_TRANSLATE_NOOP("PageTexts", "Free software for every classroom")),
        translated(QT_TRANSLATE_NOOP("PageTexts", "GNU GPL version 3 or later")),
        translated(QT_TRANSLATE_NOOP("PageTexts", "Brenvola Multiplication %1 is free software: you may share "
                                                  "it and change it under the GNU General Public License, "
                                                  "version 3 or later. It comes with no warranty."))
            .arg(version),
        classServer ? translated(QT_TRANSLATE_NOOP("PageTexts", "Your work is kept for your class"))
                    : translated(QT_TRANSLATE_NOOP("PageTexts", "Works offline; your work stays here")),
        classServer
            ? translated(QT_TRANSLATE_NOOP("PageTexts", "It keeps your name and your exercises on this computer and "
                                                        "on your class's server, so that it knows what you have "
                                                        "learned and your teacher sees it."))
            : translated(QT_TRANSLATE_NOOP("PageTexts", "It needs no network. It keeps your name and your exercises "
                                                        "on this computer, so that it knows what you have learned; "
                                                        "nothing leaves the computer unless you save your progress.")),
        translated(QT_TRANSLATE_NOOP("PageTexts", "Found a problem? Tell your teacher,")),
        translated(QT_TRANSLATE_NOOP("PageTexts", "or report it where you got the program.")),
    };
}

} // namespace app
