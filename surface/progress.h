// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#pragma once

// What the import needs of a progress bar. The file selection window's bar
// implements it; tests record the calls.
class ProgressIndicator
{
public:
    virtual ~ProgressIndicator() = default;
    virtual void Refresh() = 0;
    virtual void setBarVisible(bool visible) = 0; // the bar's Visible
    virtual void setMin(float min) = 0;
    virtual void setMax(float max) = 0;
    virtual void setValue(float value) = 0;
};

// A bar that nobody sees, for an import without windows.
class NoProgress : public ProgressIndicator
{
public:
    void Refresh() override {}
    void setBarVisible(bool) override {}
    void setMin(float) override {}
    void setMax(float) override {}
    void setValue(float) override {}
};
