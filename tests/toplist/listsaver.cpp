// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Saves the list in the working directory the way a game does, for the tests that run several
// at once or kill one in the middle of a save.
//   listsaver add COUNT NAME [WAITMS]
//                              COUNT saves, each adding NAME one level above the best entry;
//                              fails when a save is not made within the wait for the lock
//   listsaver flip             says "flipping", then saves the two lists of flipLists() by turns
//                              until killed
//   listsaver hold MS LEVEL NAME
//                              one save that, once it holds the list and has read it, says
//                              "holding" and takes MS before it adds NAME at LEVEL: a slow game
#include "flips.h"
#include "toplist/listfile.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    // The lock file names the program holding it; without an application object it names none.
    QCoreApplication app(argc, argv);
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "add") == 0) {
        const int count = std::atoi(argv[2]);
        const int waitMs = argc == 5 ? std::atoi(argv[4]) : listfile::lockWaitMs;
        const std::string name = argv[3];
        for (int i = 0; i < count; ++i) {
            toplist::Names names;
            toplist::Levels levels{};
            const auto outcome = listfile::update(
                names, levels,
                [&](toplist::Names &n, toplist::Levels &l) {
                    n[20] = name;
                    l[20] = l[0] + 1;
                    toplist::orderBySelection(l, n, n, l);
                },
                waitMs);
            if (outcome != listfile::Outcome::Saved) {
                std::fprintf(stderr, "save %d of %s: outcome %d\n", i, name.c_str(), int(outcome.outcome));
                return 1;
            }
            // A game saves again only after a game: a little time for the other one to get in.
            QThread::usleep(QRandomGenerator::global()->bounded(2000));
        }
        return 0;
    }
    if (argc == 5 && std::strcmp(argv[1], "hold") == 0) {
        const unsigned long holdMs = std::strtoul(argv[2], nullptr, 10);
        const int level = std::atoi(argv[3]);
        const std::string name = argv[4];
        toplist::Names names;
        toplist::Levels levels{};
        const auto result = listfile::update(
            names, levels,
            [&](toplist::Names &n, toplist::Levels &l) {
                std::puts("holding");
                std::fflush(stdout);
                QThread::msleep(holdMs);
                n[20] = name;
                l[20] = level;
                toplist::orderBySelection(l, n, n, l);
            },
            60000);
        return result == listfile::Outcome::Saved ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "flip") == 0) {
        const FlipLists lists = flipLists();
        // Started, however long that took: from now on a kill can land in a save.
        std::puts("flipping");
        std::fflush(stdout);
        for (;;) {
            toplist::Names names;
            toplist::Levels levels{};
            listfile::update(names, levels, [&](toplist::Names &n, toplist::Levels &l) {
                const bool first = n == lists.first.names;
                n = first ? lists.second.names : lists.first.names;
                l = first ? lists.second.levels : lists.first.levels;
            });
        }
    }
    std::fprintf(stderr, "usage: listsaver add COUNT NAME [WAITMS] | flip | hold MS LEVEL NAME\n");
    return 2;
}
