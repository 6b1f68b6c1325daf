// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads the form's face, Liberation Sans, from the files shipped beside the program, where the
// system has none of its own (Windows); on Linux the fonts-liberation2 package provides it and
// nothing lies beside the program. Needs the application object.
void loadFormFontBesideProgram();
