// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagetexts.h"

#include <QCoreApplication>

namespace app {

QStringList storyLines()
{
    // Broken well inside the 66 characters a line may have, so that the memo's
    // 13 px bold at the window's start width does not wrap a line a second time.
    return {
        QString(),
        QStringLiteral("The Story of the Brenvola System."),
        QStringLiteral("This is the story of a man called Brenvola, who found"),
        QStringLiteral("a new way to multiply. With his way you do not need"),
        QStringLiteral("the times tables at all. You use a few small rules"),
        QStringLiteral("instead, and you write down the answer one digit at"),
        QStringLiteral("a time. Brenvola found his rules in a very hard place,"),
        QStringLiteral("as you will see."),
        QString(),
        QStringLiteral("Brenvola was born long ago, in a small town far"),
        QStringLiteral("away. As a boy he loved numbers more than"),
        QStringLiteral("anything else. He counted the steps to school, the"),
        QStringLiteral("birds on the roof and the stars in the sky, and he"),
        QStringLiteral("kept asking himself whether there might be a"),
        QStringLiteral("quicker way to do sums. When he grew up, numbers"),
        QStringLiteral("stayed his best friends."),
        QString(),
        QStringLiteral("Then dark times came to his country. Brenvola was"),
        QStringLiteral("taken away from his home and his family and locked"),
        QStringLiteral("up in a prison, although he had done nothing wrong."),
        QStringLiteral("He stayed there for several years. The prison was"),
        QStringLiteral("cold, the food was poor and the days were long and"),
        QStringLiteral("sad. Many people lost all hope in such a place."),
        QString(),
        QStringLiteral("Brenvola did not give up. To keep his mind busy, he"),
        QStringLiteral("played with numbers in his head. He had no books"),
        QStringLiteral("and no pencil, so he kept everything in his memory."),
        QStringLiteral("Day after day he looked at what happens when a"),
        QStringLiteral("number is multiplied by 2, by 3, and so on up to 9,"),
        QStringLiteral("and slowly he found patterns that nobody had"),
        QStringLiteral("shown him. Every pattern gave him new hope."),
        QString(),
        QStringLiteral("Out of these patterns he made his rules. Each digit"),
        QStringLiteral("you multiply by has its own short rule, built from a"),
        QStringLiteral("few mini-rules: take the number, double it, subtract"),
        QStringLiteral("it from ten or nine, add half of the neighbor, add five"),
        QStringLiteral("if the number is odd, and carry the tens. With them"),
        QStringLiteral("you find every digit of the answer without the times"),
        QStringLiteral("tables, working from right to left."),
        QString(),
        QStringLiteral("At last Brenvola was set free. He was tired and"),
        QStringLiteral("weak, but he had kept his treasure: the rules in his"),
        QStringLiteral("head. He wrote them down and showed them to"),
        QStringLiteral("teachers and children, who were surprised how fast"),
        QStringLiteral("even young pupils could multiply with them."),
        QString(),
        QStringLiteral("Later a mathematical institute was opened where"),
        QStringLiteral("his method was taught to children and grown-ups."),
        QStringLiteral("Pupils who had found arithmetic difficult learned"),
        QStringLiteral("that they could do it, and do it fast. Many of them"),
        QStringLiteral("began to enjoy numbers for the first time, and soon"),
        QStringLiteral("the method was known in many places."),
        QString(),
        QStringLiteral("The story of Brenvola shows that a hard time does"),
        QStringLiteral("not have to stop you. Patience and the will to keep"),
        QStringLiteral("trying can turn even a bad situation into something"),
        QStringLiteral("good. Remember this the next time a problem looks"),
        QStringLiteral("too hard for you."),
        QString(),
        QStringLiteral("The story told here comes from a book about the"),
        QStringLiteral("Brenvola system, written by people who learned the"),
        QStringLiteral("method and passed it on. You can find books about"),
        QStringLiteral("the method in your school library or in a public"),
        QStringLiteral("library. Ask your teacher or the librarian to help you."),
        QString(),
        QStringLiteral("Please note: this program teaches only the basic"),
        QStringLiteral("multiplication algorithms of the Brenvola system."),
        QStringLiteral("The whole system is much larger, and once you know"),
        QStringLiteral("these rules well, there is a lot more to discover."),
        QStringLiteral("Have fun!"),
        QString(),
        QString(),
        QString(),
    };
}

QStringList helpLines()
{
    // Some lines keep the trailing blank the guide has always had. Only an
    // empty line or a line of a single blank ends a block, so those lines
    // still belong to their blocks.
    return {
        QStringLiteral("Brenvola Arithmetic"),
        QString(),
        QString(),
        QStringLiteral("The Brenvola system is another way to multiply, without the"),
        QStringLiteral("multiplication tables. The tables are results that you have"),
        QStringLiteral("memorized. The Brenvola system is a combination of memorized"),
        QStringLiteral("mini-rules, and the mini-rules give you the results."),
        QString(),
        QStringLiteral("Basically the mini-rules are:"),
        QStringLiteral("Look at the number."),
        QStringLiteral("Take the number."),
        QStringLiteral("Double the number."),
        QStringLiteral("If the number is odd, add five."),
        QStringLiteral("Add half of the previous number, always without the fraction."),
        QStringLiteral("Add the whole previous number."),
        QStringLiteral("Subtract from ten."),
        QStringLiteral("Subtract from nine."),
        QStringLiteral("Double the result."),
        QStringLiteral("Subtract one or two from the last number."),
        QStringLiteral("Subtract one or two from half of the last number."),
        QStringLiteral("The algorithm of every multiplier combines some of them."),
        QString(),
        QStringLiteral("The rules come in four groups of similar rules:"),
        QStringLiteral("0, 1 and 2 are the simplest. You already know them."),
        QStringLiteral("5, 6 and 7 are the next simplest."),
        QStringLiteral("3 and 4 are similar to 8 and 9."),
        QStringLiteral("8 and 9 form the last group."),
        QStringLiteral("Look for the similarities between the rules of a group;"),
        QStringLiteral("they make the rules easier to remember."),
        QString(),
        QStringLiteral("How does it work? "),
        QStringLiteral("Why do the mini-rules give the right answer? The reasons come"),
        QStringLiteral("from algebra. When you learn algebra, you will be able to see"),
        QStringLiteral("why every rule works."),
        QString(),
        QStringLiteral("The Story Page tells the history of Brenvola, who invented"),
        QStringLiteral("the method. His history can inspire you to persevere."),
        QString(),
        QString(),
        QStringLiteral("The Work Page presents a multiplication problem to practice."),
        QStringLiteral("Click on Work Page in the menu to open it."),
        QString(),
        QStringLiteral("Enter a Multiplicand."),
        QStringLiteral("This can be any four numbers. "),
        QStringLiteral("We recommend that you start with a simple number,"),
        QStringLiteral("like 2222 or 3333."),
        QString(),
        QStringLiteral("Enter a single digit Multiplier."),
        QStringLiteral("We recommend that you start with 5."),
        QStringLiteral("The rule for five is an easy one to begin with."),
        QStringLiteral("Try this order for ease of learning: 5,6,7,8,9,3,4. "),
        QStringLiteral("You already know the rules for 1 and 2."),
        QString(),
        QStringLiteral("The cursor will be placed in the Product fields. "),
        QStringLiteral("Read the rules for your multiplier."),
        QStringLiteral("Follow the advice given below the product."),
        QStringLiteral("Practice each rule until you know it as well as the times table."),
        QString(),
        QString(),
        QStringLiteral("Once you have solved the problem, you can use the TAB key to move back once the product is in place if you wish to review your steps."),
        QString(),
        QStringLiteral("After a solved problem you may enter another multiplicand"),
        QStringLiteral("and keep the multiplier, to practice one rule on many numbers."),
        QStringLiteral("Use the TAB key to move the cursor to the multiplicand and then to the multiplier."),
        QString(),
        QStringLiteral("Incorrect answers are not accepted. If the number you type into the product field does not appear, it is not correct. "),
        QStringLiteral("Read the rules and guidelines again."),
        QStringLiteral("This is the quick start guide to the program."),
        QString(),
        QString(),
        QStringLiteral("Help/ Guide Me"),
        QStringLiteral("The step by step guidance gives you advice on each step."),
        QStringLiteral("You will find it in the box just below the product fields."),
        QString(),
        QStringLiteral("Help/ Show Rules"),
        QStringLiteral("The entire algorithm is visible below the guidance box."),
        QString(),
        QStringLiteral("Help/ Show Answer "),
        QStringLiteral("Checking it displays the product to the right of the"),
        QStringLiteral("product fields."),
        QStringLiteral("You may check it while you are working."),
        QStringLiteral("Click on it again to uncheck it and remove the answer."),
        QString(),
        QCoreApplication::translate("app", "View/ Zoom In, Zoom Out, Actual Size"),
        QCoreApplication::translate("app", "Zoom In (Ctrl and +) makes the pages larger, up to three times their size."),
        QCoreApplication::translate("app", "Zoom Out (Ctrl and -) makes them smaller again."),
        QCoreApplication::translate("app", "Actual Size (Ctrl and 0) brings back the size they were made for."),
        QCoreApplication::translate("app", "The work page is never smaller than the zoom you choose. In a larger window it grows further, until it fills the window."),
        QCoreApplication::translate("app", "The program remembers the zoom for the next time."),
        QString(),
        QString(),
        QString(),
    };
}

QStringList storyHeaderLines(const QString &version)
{
    // The header labels are 11 px bold in fixed widths from 184 px on, so
    // every line stays under 30 characters.
    return {
        QStringLiteral("Brenvola Multiplication %1").arg(version),
        QStringLiteral("Free software (GNU GPL v3+)"),
        QStringLiteral("Works offline, keeps no data"),
        QStringLiteral("Found a mistake or a problem?"),
        QStringLiteral("Please tell your teacher."),
    };
}

QString aboutVersionLine(const QString &version)
{
    return QStringLiteral("Version %1").arg(version);
}

QString aboutSlogan()
{
    return QStringLiteral("Multiply without the tables!");
}

QString aboutDescription()
{
    // Word for word as the page has always shown it, "Numiro" and the
    // trailing blank included.
    return QStringLiteral("Numiro shows students another way to understand multiplication "
                          "without tables. The method can be understood through Algebra. "
                          "See the book for more information. Details about the book are "
                          "at the web site. ");
}

QStringList aboutFactLines(const QString &version)
{
    // No web address anywhere: the program talks to no network, and a pupil is
    // better served by a person than by a link.
    return {
        QStringLiteral("Free software for every classroom"),
        QStringLiteral("GNU GPL version 3 or later"),
        QStringLiteral("Brenvola Multiplication %1 is free software: you may share "
                       "it and change it under the GNU General Public License, "
                       "version 3 or later. It comes with no warranty.")
            .arg(version),
        QStringLiteral("Works offline, keeps no data"),
        QStringLiteral("It needs no network. It reads and writes no files and "
                       "remembers nothing when it is closed, so every pupil starts "
                       "with a clean sheet."),
        QStringLiteral("Found a problem? Tell your teacher,"),
        QStringLiteral("or report it where you got the program."),
    };
}

} // namespace app
