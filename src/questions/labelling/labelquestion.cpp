// Putting a labelling question up and marking it.
#include "mainwindow/form1.h"

void Form1::ShowLabels() { }

void Form1::MarkLabels() { }
