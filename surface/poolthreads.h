// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// Qt shares the work on a large picture (its smooth scaling, its
// conversions between pixel formats) out to its thread pool, and waits for
// a thread that could not be started for ever. The first picture that needs
// it measures once how many threads the user may start, keeps the pool to
// them and starts them, never to expire; false when not one could start
// (the pictures are then shrunk and converted on the calling thread). A
// program that starts threads of its own asks first, so that they leave
// the pool its room.
bool poolHasItsThreads();
// Keeps the pool to at most `most` threads (each takes a descriptor for its
// wake-up channel, where open files are few); 0: none, the pictures then
// shrunk and converted on the calling thread. Before the first picture.
void keepPoolThreadsTo(int most);
