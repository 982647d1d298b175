<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswerTable</name>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Partly right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Wrong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoiceForm</name>
    <message>
        <source>Edit Multiple Choice Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choices (tick the right one; F2 changes a choice):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoiceQuestionDialog</name>
    <message>
        <source>Multiple Choice Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many Choices(1-12) would you like to have?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the name for selection no. %1</source>
        <extracomment>The prompt for a choice&apos;s text; %1 is the choice&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Question Here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Correct One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type the number of choices as a whole number from 1 to 12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is full: it cannot give any more marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for a question with this many choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

This question has not been added. The questions already in the test are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A choice cannot read exactly &quot;%1&quot;: the test uses that text as a marker. Please type it differently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the choices has been marked as the correct one. Tick &quot;The Correct One&quot; to make this last choice the right one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoiceRecord</name>
    <message>
        <source>The multiple-choice question&apos;s number of choices, &quot;%1&quot;, is not a whole number from 1 to 12.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectForm</name>
    <message>
        <source>Edit Direct Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Question (Ctrl+Enter starts a new line):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectQuestionDialog</name>
    <message>
        <source>Direct Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a question and an answer in the blocks below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.

This question has not been added. The questions already in the test are kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawCanvas</name>
    <message>
        <source>hidden under the toolbar when labelling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawWindow</name>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved as a BMP picture in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a name for the drawing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a name only: the drawing is saved in the current directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;: a folder of that name is in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;: the picture could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>item %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>items %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text that stands between questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a question the test can read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free name for the picture &quot;%1&quot; in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer is worth full marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its right answer %1 uses the wildcard *, which a typed answer here cannot match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only its first answer worth full marks is kept; left out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a multiple-choice question without choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 choices; a question here holds at most 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice %1 is %2, which the test uses as a marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no choice is worth full marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 choices are worth full marks; a question here has one right choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the marks of its other choices (partial or negative) are not kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed on the way:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) left out</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 changed on the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, each named with its reason under Show Details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moodle XML (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIFT (*.gift *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moodle XML or GIFT (*.xml *.gift *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo could not import &quot;%1&quot;.

%2

The test is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo imports Moodle XML files (ending in .xml) and GIFT files (ending in .gift or .txt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No question of &quot;%1&quot; could be imported; the test is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is full: the %1 of the file take %2 items and give %3 marks, and a test holds %4 items and %5 marks. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported from &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo could not export the test as &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo exports Moodle XML files (ending in .xml) and GIFT files (ending in .gift or .txt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing in the test can be written as %1, so &quot;%2&quot; was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exported to &quot;%2&quot; as %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>a category, not a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the question&apos;s name after :: has no closing ::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a } that closes no answer block (write \} for the character)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a description, with nothing to answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer block opened by { is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a { inside an answer block (write \{ for the character)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second answer block in one question (questions are parted by a blank line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an essay question, which a person must mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text before the first = or ~ of the answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an answer&apos;s grade in %1 is no grade from -100 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a multiple-answer question (no choice marked with =, so more than one may be chosen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its answer starts with %, which GIFT reads as a grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its answer holds -&gt;, which GIFT reads as a matching question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no choice is marked right, and GIFT would make it a question where several may be chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a multiple-choice question with one choice, which GIFT would read as a typed answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice %1 starts with %, which GIFT reads as a grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labelling questions cannot be written in GIFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blanks at the start or end of its texts are lost, as GIFT trims them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its carriage returns are written as line breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: line %1 holds bytes that are no UTF-8 character. GIFT files are read as UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (line %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelCanvas</name>
    <message>
        <source>Picture with its labels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelDialog</name>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the full path and name of the drawing:(BMPs ONLY!!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is full: there is no room for another question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be loaded (%2).

Check the path and choose New Question &gt; Labelling again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelForm</name>
    <message>
        <source>Edit Labelling Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;raw...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label texts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(This question has no labels.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a label&apos;s box, or its anchor (the dot), to move it. With the picture chosen, the arrow keys move the chosen label&apos;s box and Ctrl+arrows its anchor (Shift: ten pixels).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be loaded (%2).

Check the path, or choose the picture with Browse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png *.jpg *.jpeg *.gif);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelRecord</name>
    <message>
        <source>The labelling question has %1 labels; at most 12 can be asked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>System</source>
        <extracomment>In the list of languages: Quizmo speaks the desktop&apos;s language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes when Quizmo is next started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadTestDialog</name>
    <message>
        <source>Load Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test is selected.

Choose a test from the list, then press OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo could not read the test &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test named &quot;%1&quot; already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test has been changed on disk since it was opened. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo could not save the test as &quot;%1&quot;.

%2

The test is still in memory, and any file of that name is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo could not read the test &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to the test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo found unsaved work from %1. Restore it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is full: there is no room for another label. Choose Finished Labelling to keep the labels placed so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no room left in the test for this labelling question (%1 items), so it has not been stored. Its labels stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo - New Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Direct Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiple Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Labelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Questions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review Last Run...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;sults...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished &amp;Labelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.

This question has not been added. The questions already in the test are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of a labelling question cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The test ends here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MARKS!!</source>
        <extracomment>The summary&apos;s caption at the end of a run, shouted as the program always has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key, which must differ from those of Discard and Cancel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <source>an answer&apos;s grade %1 is no grade from -100 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture in its text is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a multiple-answer question (more than one choice may be chosen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture in a choice is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither true nor false is worth full marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a labelling question without a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture cannot be read from the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a labelling question without places for labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 places for labels; a labelling question holds at most 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its question text is not kept (a labelling question shows its picture alone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a drop zone takes an item the question does not have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the items dragged onto its picture are pictures, which cannot be typed as labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a drop zone&apos;s place cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a place takes a marker the question does not have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a marker&apos;s place cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>markers with no place are left out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a category, not a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a description, with nothing to answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an essay question, which a person must mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an embedded answers (cloze) question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a question of type %1, which a test cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not well-formed XML: line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no XML element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no Moodle XML question file: its outer element is &lt;%1&gt;, not &lt;quiz&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no choice is marked right, and Moodle needs one worth full marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a multiple-choice question with one choice; Moodle asks for at least two when it is edited there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a labelling question without a picture, which Moodle&apos;s labelling questions are built on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label %1 has no text, which Moodle cannot offer to drag; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a labelling question without labels to drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture is %1 × %2 pixels; Moodle shrinks pictures larger than %3 × %4, and the labels&apos; places then no longer match it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characters that XML cannot hold are written as �</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PercentChartView</name>
    <message>
        <source>%1: percentage over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM-dd </source>
        <extracomment>The day and month before a time on the chart&apos;s axis (a QDateTime format, with a space after it): &quot;dd.MM. &quot; in German.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>A date on the chart&apos;s axis (a QDateTime format).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>New Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing stopped: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>The file cannot be opened: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is neither Moodle XML (ending in .xml) nor GIFT (ending in .gift or .txt).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <source>The direct question is cut short by the end of the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The multiple-choice question is cut short by the end of the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The labelling question is cut short by the end of the test.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionsModel</name>
    <message>
        <source>Direct question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple-choice question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labelling question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no choice marked right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text between questions: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionsWindow</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a new question after the one chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Direct Question...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiple Choice...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Labelling (placed on the main window)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the question (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the question (Ctrl+D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the question (Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the question up (Ctrl+Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the question down (Ctrl+Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo what was undone (Ctrl+Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the window, keeping the changes (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 marks possible; %2 of the test&apos;s %3 items used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unreadable record cannot be edited; it can be deleted or moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message>
        <source>Results History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results history &quot;%1&quot; was damaged. It has been kept as &quot;%2&quot;, and a new history was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo could not store this run in the results history &quot;%1&quot;.

%2

The run is kept in memory and goes into the history with the next run that ends once the history can be written; runs not stored by the time Quizmo is closed are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo could not read the results history &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>It was written by a newer version of Quizmo (schema %1), which this one cannot write to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is damaged, and it could not be renamed to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers of the chosen run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers of the run of %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a run to see its test&apos;s percentages over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizmo could not write &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry Missed Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The run finished: %1 asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run was stopped after %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the questions not fully right once more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every question asked was right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunEngine</name>
    <message>
        <source>A mark would have taken the score past 32767, the most it can hold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunTableModel</name>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>How the Results window writes a run&apos;s date and time (a QDateTime format: yyyy year, MM month, dd day, HH:mm:ss the time), as the language writes them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry, finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry, stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name cannot be a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be opened: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than Quizmo reads (%1 bytes at the most).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be created: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your Title here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Makes and takes short tests. Tests are .tst files; one named on the command line is opened at start, and its folder becomes the current directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quizmo: one test at a time, please (try --help).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>You got %1 marks out of a possible %2 marks!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal point of the summary&apos;s percentage (66.66667): &quot;,&quot; where a language writes 66,66667.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You got %1 marks out of a possible %2 marks! thats %3%!</source>
        <extracomment>The run&apos;s summary, as the program has always worded it in English (&quot;thats&quot; included); %1 the marks got, %2 the marks possible, %3 the percentage with its digits as they are (66.66667).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestEditor</name>
    <message>
        <source>The change has not been made: next to the unreadable record it would change where that record ends, and with it how the rest of the test reads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A multiple-choice question has from 1 to 12 choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A choice cannot read exactly &quot;%1&quot;: the test uses that text as a marker. Please type it differently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the choices is marked as the right one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of choices, &quot;%1&quot;, does not match the %2 choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A labelling question has at most 12 labels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unreadable record cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is full: it cannot give any more marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks possible would go below -32768.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for the question as it now stands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such place in the test.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestSheet</name>
    <message>
        <source>Write the label for each numbered box on the line with its number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This question has no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No choice of this question is marked right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This test has no questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: 1 mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1 marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TstFormat</name>
    <message>
        <source>The %1 line (line %2) is not a whole number: &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 line (line %2) holds %3, outside the range -32768 to 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds binary data, not text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is marked as UTF-8 text but line %1 holds bytes that are not UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more than %1 items: none of its first %2 lines is the end line (a line holding only &quot;|&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no end line (a line holding only &quot;|&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends after its end line: the Score line (line %1) is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends after its Score line: the Possible line (line %1) is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name cannot be a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be opened: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than a test can be (%1 bytes at the most).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title cannot be a file name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
