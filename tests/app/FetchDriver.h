// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class FetchResultDialog;
class QProgressDialog;

// Plays the player's part in the fetch dialogs, through their test hooks, as each stands open:
// waits for the draw number to be filled in (or types one), confirms, and may press "Avbryt"
// on the progress box or change the week while it waits. It records what the dialogs showed.
// It never waits for good: once every request of the window is over and what it waits for has
// not come, it gives up within seconds, as a player would, says why, and the test fails on what
// it sees instead of hanging.
class FetchDriver {
public:
    std::function<void()> whenOpen;      // once, as soon as the dialog stands open
    QString typed;                       // typed by the player over what stands in the field
    bool clearsField = false;            // the player deletes what stands there and cancels
    std::function<void()> afterTyping;   // once, right after typing
    std::function<bool()> confirmWhen;   // what must hold before "Hämta" is pressed
    std::function<void()> beforeConfirm; // just before "Hämta" is pressed
    bool cancelProgress = false;         // press "Avbryt" while fetching
    std::function<bool()> cancelWhen;    // press "Avbryt" once this holds
    std::function<void()> whileFetching;
    QString title;         // the dialog's
    QString question;      // the dialog's text above the field
    QString firstSeen;     // what the field held when the dialog was first seen
    QString prefilled;     // what the field held when confirmed
    QString lookUpFailure; // what stood beneath the field then, when the look-up found none
    QString waiting;       // the progress box's text
    bool sawProgress = false;

    FetchDriver();
    ~FetchDriver();
    FetchDriver(const FetchDriver&) = delete;
    FetchDriver& operator=(const FetchDriver&) = delete;

private:
    void answerDialog(FetchResultDialog& dialog);
    void answerProgress(QProgressDialog& progress);
};

// Points the window at a server for the test's duration.
struct ApiUrl {
    explicit ApiUrl(const QString& url) { qputenv("TRIVANE_API_URL", url.toUtf8()); }
    ~ApiUrl() { qunsetenv("TRIVANE_API_URL"); }
};
