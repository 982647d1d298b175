<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnswerTable</name>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source> Right</source>
        <translation> Richtig</translation>
    </message>
    <message>
        <source> Partly right</source>
        <translation> Teilweise richtig</translation>
    </message>
    <message>
        <source> Wrong</source>
        <translation> Falsch</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(keine Antwort)</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>No right answer was kept for the question.</extracomment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Not yet marked</source>
        <extracomment>A lesson&apos;s answer kept on the desk: the school&apos;s server has still to mark it.</extracomment>
        <translation>Noch nicht bewertet</translation>
    </message>
</context>
<context>
    <name>ChoiceForm</name>
    <message>
        <source>Edit Multiple Choice Question</source>
        <translation>Multiple-Choice-Frage bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Frage:</translation>
    </message>
    <message>
        <source>&amp;Choices (tick the right one; F2 changes a choice):</source>
        <translation>&amp;Antworten (die richtige ankreuzen; F2 ändert eine Antwort):</translation>
    </message>
    <message>
        <source>&amp;Add Choice</source>
        <translation>Antwort &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
</context>
<context>
    <name>ChoiceQuestionDialog</name>
    <message>
        <source>Multiple Choice Question</source>
        <translation>Multiple-Choice-Frage</translation>
    </message>
    <message>
        <source>How many Choices(1-12) would you like to have?</source>
        <translation>Wie viele Antworten (1-12) soll es geben?</translation>
    </message>
    <message>
        <source>Type the name for selection no. %1</source>
        <extracomment>The prompt for a choice&apos;s text; %1 is the choice&apos;s number.</extracomment>
        <translation>Text für Antwort Nr. %1 eingeben</translation>
    </message>
    <message>
        <source>Enter Question Here:</source>
        <translation>Frage hier eingeben:</translation>
    </message>
    <message>
        <source>The Correct One</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Please type the number of choices as a whole number from 1 to 12.</source>
        <translation>Bitte die Anzahl der Antworten als ganze Zahl von 1 bis 12 eingeben.</translation>
    </message>
    <message>
        <source>The test is full: it cannot give any more marks.</source>
        <translation>Der Test ist voll: Er kann keine weiteren Punkte vergeben.</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for a question with this many choices.</source>
        <translation>Der Test ist voll: Für eine Frage mit so vielen Antworten ist darin kein Platz mehr.</translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation>Test voll</translation>
    </message>
    <message>
        <source>

This question has not been added. The questions already in the test are kept.</source>
        <translation>

Diese Frage wurde nicht hinzugefügt. Die Fragen, die schon im Test sind, bleiben erhalten.</translation>
    </message>
    <message>
        <source>A choice cannot read exactly &quot;%1&quot;: the test uses that text as a marker. Please type it differently.</source>
        <translation>Eine Antwort darf nicht genau „%1“ lauten: Der Test verwendet diesen Text als Markierung. Bitte anders schreiben.</translation>
    </message>
    <message>
        <source>None of the choices has been marked as the correct one. Tick &quot;The Correct One&quot; to make this last choice the right one.</source>
        <translation>Keine der Antworten ist als die richtige markiert. „Richtig“ ankreuzen, um diese letzte Antwort zur richtigen zu machen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ChoiceRecord</name>
    <message>
        <source>The multiple-choice question&apos;s number of choices, &quot;%1&quot;, is not a whole number from 1 to 12.</source>
        <translation>Die Anzahl der Antworten der Multiple-Choice-Frage, „%1“, ist keine ganze Zahl von 1 bis 12.</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>Nearly everyone gained its marks (facility %1 %, over %2 %): it tells the pupils little apart.</source>
        <translation>Fast alle erhielten die Punkte (Leichtigkeit %1 %, über %2 %): Die Frage unterscheidet die Schüler kaum.</translation>
    </message>
    <message>
        <source>Few gained its marks (facility %1 %, under %2 %): it may be too hard or unclear, or its right answer may be wrong.</source>
        <translation>Wenige erhielten die Punkte (Leichtigkeit %1 %, unter %2 %): Die Frage ist vielleicht zu schwer oder unklar, oder ihre richtige Antwort ist falsch.</translation>
    </message>
    <message>
        <source>Pupils who did better on the rest of the test did worse on this question (discrimination %1 %, below 0): check its right answer, then its wording.</source>
        <translation>Wer im übrigen Test besser abschnitt, schnitt bei dieser Frage schlechter ab (Trennschärfe %1 %, unter 0): Prüfen Sie zuerst die richtige Antwort, dann den Wortlaut.</translation>
    </message>
    <message>
        <source>How pupils did on it agrees little with how they did on the rest of the test (discrimination %1 %, under %2 %): it may be unclear, or ask about something else.</source>
        <translation>Wie die Schüler hier abschnitten, passt wenig dazu, wie sie im übrigen Test abschnitten (Trennschärfe %1 %, unter %2 %): Die Frage ist vielleicht unklar oder fragt nach etwas anderem.</translation>
    </message>
    <message>
        <source>Pupils who did better on the rest of the test chose the wrong answer &quot;%1&quot; more often than the others (point-biserial %2): check the right answer.</source>
        <translation>Wer im übrigen Test besser abschnitt, wählte die falsche Antwort „%1“ öfter als die anderen (punktbiseriale Korrelation %2): Prüfen Sie die richtige Antwort.</translation>
    </message>
    <message>
        <source>Pupils who did better on the rest of the test gave the wrong answer &quot;%1&quot; more often than the others (point-biserial %2): it may be right too.</source>
        <translation>Wer im übrigen Test besser abschnitt, gab die falsche Antwort „%1“ öfter als die anderen (punktbiseriale Korrelation %2): Vielleicht ist sie auch richtig.</translation>
    </message>
</context>
<context>
    <name>ClassResultsWindow</name>
    <message>
        <source>needs %1 pupils</source>
        <translation>erst ab %1 Schülern</translation>
    </message>
    <message>
        <source>Class Results (school&apos;s server)</source>
        <translation>Klassenergebnisse (Schulserver)</translation>
    </message>
    <message>
        <source>Class Results (this desk)</source>
        <translation>Klassenergebnisse (dieser Rechner)</translation>
    </message>
    <message>
        <source>The runs on the school&apos;s server %1.</source>
        <translation>Die Durchläufe auf dem Schulserver %1.</translation>
    </message>
    <message>
        <source>The runs kept on this desk (no school&apos;s server is set).</source>
        <translation>Die auf diesem Rechner gespeicherten Durchläufe (kein Schulserver eingestellt).</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Test:</translation>
    </message>
    <message>
        <source>Only runs &amp;from</source>
        <translation>Nur Durchläufe &amp;vom</translation>
    </message>
    <message>
        <source>t&amp;o</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>First %</source>
        <translation>Erster %</translation>
    </message>
    <message>
        <source>Best %</source>
        <translation>Bester %</translation>
    </message>
    <message>
        <source>Last %</source>
        <translation>Letzter %</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Letzter Durchlauf</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Mark pupils whose best is &amp;under:</source>
        <translation>Schüler markieren mit bestem Ergebnis &amp;unter:</translation>
    </message>
    <message>
        <source>each pupil&apos;s first finished run</source>
        <translation>der erste beendete Durchlauf jedes Schülers</translation>
    </message>
    <message>
        <source>each pupil&apos;s last finished run</source>
        <translation>der letzte beendete Durchlauf jedes Schülers</translation>
    </message>
    <message>
        <source>&amp;Analysed:</source>
        <translation>&amp;Ausgewertet:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Facility %</source>
        <translation>Leichtigkeit %</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Discrimination %</source>
        <translation>Trennschärfe %</translation>
    </message>
    <message>
        <source>Random guess %</source>
        <translation>Ratewahrscheinlichkeit %</translation>
    </message>
    <message>
        <source>Common wrong answers</source>
        <translation>Häufige falsche Antworten</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Das Diagramm kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Schüler</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>Quizmo could not read the runs.

%1</source>
        <translation>Quizmo konnte die Durchläufe nicht lesen.

%1</translation>
    </message>
    <message>
        <source>The runs cannot be read: %1</source>
        <translation>Die Durchläufe können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 [%2] - %3, %4</source>
        <extracomment>A test in the list: its title, the start of its fingerprint, how many pupils ran it and how often.</extracomment>
        <translation>%1 [%2] – %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s)</source>
        <translation>
            <numerusform>%n Schüler</numerusform>
            <numerusform>%n Schüler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n Durchlauf</numerusform>
            <numerusform>%n Durchläufe</numerusform>
        </translation>
    </message>
    <message>
        <source>(no runs)</source>
        <translation>(keine Durchläufe)</translation>
    </message>
    <message>
        <source>may need help</source>
        <translation>braucht evtl. Hilfe</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>Multiple Choice</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>label &quot;%1&quot; (%2)</source>
        <extracomment>The label most often wrong on a labelling question, and how often.</extracomment>
        <translation>Beschriftung „%1“ (%2)</translation>
    </message>
    <message>
        <source>check this question</source>
        <translation>Frage prüfen</translation>
    </message>
    <message>
        <source>No finished runs to analyse.</source>
        <translation>Keine beendeten Durchläufe auszuwerten.</translation>
    </message>
    <message>
        <source>No questions to chart</source>
        <translation>Keine Fragen für das Diagramm</translation>
    </message>
    <message>
        <source>Facility of each question</source>
        <translation>Leichtigkeit jeder Frage</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Quizmo could not write &quot;%1&quot;.

%2</source>
        <translation>Quizmo konnte „%1“ nicht schreiben.

%2</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Double-click a pupil, or press Enter, to review their runs.</source>
        <translation>Doppelklick oder Eingabetaste: die Durchgänge ansehen.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Facility&lt;/b&gt;: the share of the question&apos;s marks the class gained. Under 30 %: too hard, unclear, or its right answer is wrong. Over 95 %: nearly everyone knew it, so it tells the pupils little apart.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SD&lt;/b&gt;: how far the marks on the question spread.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Discrimination&lt;/b&gt;: how well doing well on this question goes with doing well on the rest of the test (the correlation of its marks with each pupil&apos;s marks on the other questions). Over 30 % is good. Under 20 %: reword or replace it. Below 0: pupils who did better on the rest did worse here; check its right answer first.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Upper 27 %&lt;/b&gt; and &lt;b&gt;Lower 27 %&lt;/b&gt;: the facility among the pupils with the best and the worst totals. Their difference should be well above 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Alpha if left out&lt;/b&gt;: the test&apos;s reliability without this question. Higher than the whole test&apos;s: the question measures something the others do not.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Reliability&lt;/b&gt; (KR-20, or Cronbach&apos;s alpha when some questions give part marks): how consistently the test measures, from 0 to 1. For a class test 0.7 or more is good; under 0.5 a single pupil&apos;s score says little.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Standard error of measurement&lt;/b&gt;: about how far a pupil&apos;s percentage may lie from what they would get on another day. A pupil this close to a pass mark may be on either side of it.&lt;/p&gt;&lt;p&gt;Double-click a question, or press Enter, to see how often each answer was given.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Leichtigkeit&lt;/b&gt;: der Anteil der Punkte der Frage, den die Klasse erhielt. Unter 30 %: zu schwer, unklar, oder ihre richtige Antwort ist falsch. Über 95 %: Fast alle wussten es, so trennt sie die Schüler kaum.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SA&lt;/b&gt;: wie weit die Punkte auf der Frage streuen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Trennschärfe&lt;/b&gt;: wie gut ein gutes Abschneiden bei dieser Frage mit einem guten Abschneiden im übrigen Test einhergeht (die Korrelation ihrer Punkte mit den Punkten jedes Schülers auf den anderen Fragen). Über 30 % ist gut. Unter 20 %: umformulieren oder ersetzen. Unter 0: Wer im Übrigen besser war, war hier schlechter; prüfen Sie zuerst die richtige Antwort.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Obere 27 %&lt;/b&gt; und &lt;b&gt;Untere 27 %&lt;/b&gt;: die Leichtigkeit unter den Schülern mit den besten und den schlechtesten Summen. Ihr Unterschied sollte deutlich über 0 liegen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Alpha ohne sie&lt;/b&gt;: die Zuverlässigkeit des Tests ohne diese Frage. Höher als die des ganzen Tests: Die Frage misst etwas, das die anderen nicht messen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Zuverlässigkeit&lt;/b&gt; (KR-20, oder Cronbachs Alpha, wenn Fragen Teilpunkte geben): wie beständig der Test misst, von 0 bis 1. Für eine Klassenarbeit ist 0,7 oder mehr gut; unter 0,5 sagt das Ergebnis eines einzelnen Schülers wenig.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Standardmessfehler&lt;/b&gt;: etwa wie weit das Ergebnis eines Schülers in Prozent von dem abweichen kann, was er an einem anderen Tag erreichen würde. Ein Schüler so nahe an der Bestehensgrenze kann auf jeder Seite liegen.&lt;/p&gt;&lt;p&gt;Doppelklicken Sie auf eine Frage oder drücken Sie die Eingabetaste, um zu sehen, wie oft jede Antwort gegeben wurde.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upper 27 %</source>
        <translation>Obere 27 %</translation>
    </message>
    <message>
        <source>Lower 27 %</source>
        <translation>Untere 27 %</translation>
    </message>
    <message>
        <source>Upper - lower</source>
        <translation>Obere - untere</translation>
    </message>
    <message>
        <source>Alpha if left out</source>
        <translation>Alpha ohne sie</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% der Schüler</translation>
    </message>
    <message>
        <source>Their mean test %</source>
        <translation>Ihr Testmittel %</translation>
    </message>
    <message>
        <source>Point-biserial</source>
        <translation>Punktbiserial</translation>
    </message>
    <message>
        <source>&amp;Choices</source>
        <translation>A&amp;ntworten</translation>
    </message>
    <message>
        <source>check the right answer</source>
        <translation>richtige Antwort prüfen</translation>
    </message>
    <message numerus="yes">
        <source>With only %n pupil(s), one pupil more or less moves these figures a lot: read them as hints, not verdicts.</source>
        <translation>
            <numerusform>Mit nur %n Schüler ändert schon ein Schüler mehr oder weniger diese Zahlen stark: Lesen Sie sie als Hinweise, nicht als Urteile.</numerusform>
            <numerusform>Mit nur %n Schülern ändert schon ein Schüler mehr oder weniger diese Zahlen stark: Lesen Sie sie als Hinweise, nicht als Urteile.</numerusform>
        </translation>
    </message>
    <message>
        <source>KR-20 %1 (every question is marked right or wrong, so Cronbach&apos;s alpha is the same)</source>
        <translation>KR-20 %1 (jede Frage wird als richtig oder falsch bewertet, daher ist Cronbachs Alpha gleich)</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha %1</source>
        <translation>Cronbachs Alpha %1</translation>
    </message>
    <message>
        <source>Whole test, over %1: mean %2 %, median %3 %, SD %4; reliability: %5; standard error of measurement %6 points.</source>
        <translation>Ganzer Test, über %1: Mittel %2 %, Median %3 %, SA %4; Zuverlässigkeit: %5; Standardmessfehler %6 Punkte.</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(keine Antwort)</translation>
    </message>
    <message>
        <source>(every other wrong answer)</source>
        <translation>(alle anderen falschen Antworten)</translation>
    </message>
    <message numerus="yes">
        <source>(%n other choice(s))</source>
        <translation>
            <numerusform>(%n andere Auswahl)</numerusform>
            <numerusform>(%n andere Auswahlen)</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>chosen by no one</source>
        <translation>von niemandem gewählt</translation>
    </message>
    <message>
        <source>stronger pupils chose it: check the right answer</source>
        <translation>stärkere Schüler wählten sie: richtige Antwort prüfen</translation>
    </message>
    <message>
        <source>stronger pupils gave it: it may be right too</source>
        <translation>stärkere Schüler gaben sie: vielleicht auch richtig</translation>
    </message>
    <message>
        <source>weaker pupils chose it more: check the right answer</source>
        <translation>schwächere Schüler wählten sie öfter: richtige Antwort prüfen</translation>
    </message>
    <message>
        <source>Each answer given to each multiple-choice and direct question: how many gave it, their mean test percentage, and its point-biserial, the correlation of giving it with the marks on the rest of the test. The right answer&apos;s should be above 0 and every wrong answer&apos;s below: a wrong answer the stronger pupils prefer usually means the key is wrong or the answer is right too. A choice no one chose does no work; put a likelier wrong answer in its place. Choices no one chose are counted, not named, as the results keep only the choices chosen.</source>
        <translation>Jede Antwort auf jede Multiple-Choice- und direkte Frage: wie viele sie gaben, deren mittleres Testergebnis in Prozent und ihre punktbiseriale Korrelation, also wie das Geben dieser Antwort mit den Punkten im übrigen Test zusammenhängt. Bei der richtigen Antwort sollte sie über 0 liegen, bei jeder falschen darunter: Eine falsche Antwort, die stärkere Schüler bevorzugen, heißt meist, dass der Schlüssel falsch ist oder die Antwort auch richtig. Eine Auswahl, die niemand wählte, leistet nichts; ersetzen Sie sie durch eine naheliegendere falsche Antwort. Auswahlen, die niemand wählte, werden gezählt, nicht genannt, da die Ergebnisse nur die gewählten Auswahlen speichern.</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>The school&apos;s server did not answer within %1 seconds.</source>
        <translation>Der Server der Schule hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal point of the figures in Class Results: &quot;,&quot; where a language writes 66,7.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>%1 — %2, %3 - %4</source>
        <extracomment>A lesson in the list of tests: its title, its class or room, when it was handed out, and how many pupils took it.</extracomment>
        <translation>%1 — %2, %3 - %4</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <extracomment>How a lesson&apos;s date and time are written in the list of tests (a QDateTime format).</extracomment>
        <translation>d. MMM yyyy HH:mm</translation>
    </message>
    <message>
        <source>&amp;Mark This Choice Right</source>
        <translation>Diese Auswahl als &amp;richtig werten</translation>
    </message>
    <message>
        <source>Accept This A&amp;nswer Too</source>
        <translation>Diese Antwort auch &amp;gelten lassen</translation>
    </message>
    <message>
        <source>Only a lesson given through the school&apos;s server can be marked again: practice runs were marked on their desks.</source>
        <translation>Nur eine über den Schulserver gegebene Stunde kann neu bewertet werden: Übungsdurchläufe wurden an ihren Plätzen bewertet.</translation>
    </message>
    <message>
        <source>Only the teacher who handed this lesson out may mark it again.</source>
        <translation>Nur die Lehrkraft, die diese Stunde ausgegeben hat, darf sie neu bewerten.</translation>
    </message>
    <message>
        <source>Mark this choice right as well as the one right so far; the server marks every pupil&apos;s attempt again.</source>
        <translation>Diese Auswahl zusätzlich zur bisher richtigen als richtig werten; der Server bewertet jeden Versuch neu.</translation>
    </message>
    <message>
        <source>Choose a wrong choice of a multiple-choice question in the table.</source>
        <translation>Wählen Sie in der Tabelle eine falsche Auswahl einer Multiple-Choice-Frage.</translation>
    </message>
    <message>
        <source>Accept this answer as right too; the server marks every pupil&apos;s attempt again.</source>
        <translation>Diese Antwort auch als richtig gelten lassen; der Server bewertet jeden Versuch neu.</translation>
    </message>
    <message>
        <source>Choose a wrong answer to a direct question in the table.</source>
        <translation>Wählen Sie in der Tabelle eine falsche Antwort auf eine direkte Frage.</translation>
    </message>
    <message>
        <source>Mark This Choice Right</source>
        <translation>Diese Auswahl als richtig werten</translation>
    </message>
    <message>
        <source>Accept This Answer Too</source>
        <translation>Diese Antwort auch gelten lassen</translation>
    </message>
    <message>
        <source>The lesson could not be marked again.

%1</source>
        <translation>Die Stunde konnte nicht neu bewertet werden.

%1</translation>
    </message>
    <message>
        <source>Mark &quot;%1&quot; right for question %2, as well as the choice right so far?</source>
        <translation>„%1“ bei Frage %2 zusätzlich zur bisher richtigen Auswahl als richtig werten?</translation>
    </message>
    <message>
        <source>Accept &quot;%1&quot; as right for question %2, as well as the answer right so far?</source>
        <translation>„%1“ bei Frage %2 zusätzlich zur bisher richtigen Antwort als richtig gelten lassen?</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) who chose it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</source>
        <translation>
            <numerusform>%n Schüler, der sie gewählt hat, erhält die Punkte der Frage; niemand verliert welche. Der Server bewertet jeden Versuch neu.</numerusform>
            <numerusform>%n Schüler, die sie gewählt haben, erhalten die Punkte der Frage; niemand verliert welche. Der Server bewertet jeden Versuch neu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) who gave it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</source>
        <translation>
            <numerusform>%n Schüler, der sie gegeben hat, erhält die Punkte der Frage; niemand verliert welche. Der Server bewertet jeden Versuch neu.</numerusform>
            <numerusform>%n Schüler, die sie gegeben haben, erhalten die Punkte der Frage; niemand verliert welche. Der Server bewertet jeden Versuch neu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConnectionString</name>
    <message>
        <source>No server is given.</source>
        <translation>Es ist kein Server angegeben.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Zum Lesen reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; holds a &quot;;&quot;, which Qt&apos;s PostgreSQL driver cannot pass on.</source>
        <translation>Der Wert von „%1“ enthält ein „;“, das der PostgreSQL-Treiber von Qt nicht weitergeben kann.</translation>
    </message>
</context>
<context>
    <name>DirectForm</name>
    <message>
        <source>Edit Direct Question</source>
        <translation>Direkte Frage bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Question (Ctrl+Enter starts a new line):</source>
        <translation>&amp;Frage (Strg+Eingabe beginnt eine neue Zeile):</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Antwort:</translation>
    </message>
</context>
<context>
    <name>DirectQuestionDialog</name>
    <message>
        <source>Direct Question</source>
        <translation>Direkte Frage</translation>
    </message>
    <message>
        <source>Please enter a question and an answer in the blocks below:</source>
        <translation>Bitte Frage und Antwort in die Felder unten eingeben:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation>Test voll</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.

This question has not been added. The questions already in the test are kept.</source>
        <translation>Der Test ist voll: Für eine weitere Frage ist darin kein Platz mehr.

Diese Frage wurde nicht hinzugefügt. Die Fragen, die schon im Test sind, bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>DrawCanvas</name>
    <message>
        <source>hidden under the toolbar when labelling</source>
        <translation>beim Beschriften von der Werkzeugleiste verdeckt</translation>
    </message>
</context>
<context>
    <name>DrawWindow</name>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Drawing sheet</source>
        <translation>Zeichenblatt</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>Very thick</source>
        <translation>Sehr dick</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>saved as a BMP picture in %1</source>
        <translation>als BMP-Bild gespeichert in %1</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please type a name for the drawing.</source>
        <translation>Bitte einen Namen für die Zeichnung eingeben.</translation>
    </message>
    <message>
        <source>Please type a name only: the drawing is saved in the current directory.</source>
        <translation>Bitte nur einen Namen eingeben: Die Zeichnung wird im aktuellen Ordner gespeichert.</translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;: a folder of that name is in the way.</source>
        <translation>Die Zeichnung konnte nicht als „%1“ gespeichert werden: Ein Ordner dieses Namens ist im Weg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <translation>„%1“ gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;: the picture could not be made.</source>
        <translation>Die Zeichnung konnte nicht als „%1“ gespeichert werden: Das Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Die Zeichnung konnte nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
</context>
<context>
    <name>EntryText</name>
    <message>
        <source>Labels (no picture)</source>
        <translation>Beschriftungen (kein Bild)</translation>
    </message>
    <message>
        <source>Labels on %1</source>
        <extracomment>How a labelling question, which has no text, is named in the results: by its picture&apos;s file name.</extracomment>
        <translation>Beschriftungen auf %1</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>item %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>items %1 to %2</source>
        <translation>Einträge %1 bis %2</translation>
    </message>
    <message>
        <source>text that stands between questions</source>
        <translation>Text zwischen Fragen</translation>
    </message>
    <message>
        <source>not a question the test can read</source>
        <translation>keine Frage, die der Test lesen kann</translation>
    </message>
    <message>
        <source>No free name for the picture &quot;%1&quot; in %2.</source>
        <translation>Kein freier Name für das Bild „%1“ in %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written. %2</source>
        <translation>Das Bild „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>no answer is worth full marks</source>
        <translation>keine Antwort ist die volle Punktzahl wert</translation>
    </message>
    <message>
        <source>its right answer %1 uses the wildcard *, which a typed answer here cannot match</source>
        <translation>ihre richtige Antwort %1 enthält den Platzhalter *, zu dem keine getippte Antwort hier passen kann</translation>
    </message>
    <message>
        <source>only its first answer worth full marks is kept; left out: %1</source>
        <translation>nur ihre erste Antwort mit voller Punktzahl bleibt; weggelassen: %1</translation>
    </message>
    <message>
        <source>a multiple-choice question without choices</source>
        <translation>eine Multiple-Choice-Frage ohne Antworten</translation>
    </message>
    <message>
        <source>%1 choices; a question here holds at most 12</source>
        <translation>%1 Antworten; eine Frage hier hat höchstens 12</translation>
    </message>
    <message>
        <source>choice %1 is %2, which the test uses as a marker</source>
        <translation>Antwort %1 ist %2, was der Test als Markierung verwendet</translation>
    </message>
    <message>
        <source>no choice is worth full marks</source>
        <translation>keine Antwort ist die volle Punktzahl wert</translation>
    </message>
    <message>
        <source>%1 choices are worth full marks; a question here has one right choice</source>
        <translation>%1 Antworten sind die volle Punktzahl wert; eine Frage hier hat genau eine richtige Antwort</translation>
    </message>
    <message>
        <source>the marks of its other choices (partial or negative) are not kept</source>
        <translation>die Punkte ihrer anderen Antworten (teilweise oder negativ) bleiben nicht erhalten</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is no BMP, PNG, JPEG or GIF picture.</source>
        <translation>Das Bild „%1“ ist kein BMP-, PNG-, JPEG- oder GIF-Bild.</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Weggelassen:</translation>
    </message>
    <message>
        <source>Changed on the way:</source>
        <translation>Unterwegs geändert:</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) left out</source>
        <translation>
            <numerusform>%n Frage weggelassen</numerusform>
            <numerusform>%n Fragen weggelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 changed on the way</source>
        <translation>%1 unterwegs geändert</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, each named with its reason under Show Details.</source>
        <translation>, jede mit ihrem Grund unter „Details einblenden“.</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Fragen importieren</translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Test exportieren</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml)</source>
        <translation>Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>GIFT (*.gift *.txt)</source>
        <translation>GIFT (*.gift *.txt)</translation>
    </message>
    <message>
        <source>Moodle XML or GIFT (*.xml *.gift *.txt)</source>
        <translation>Moodle XML oder GIFT (*.xml *.gift *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Quizmo could not import &quot;%1&quot;.

%2

The test is as it was.</source>
        <translation>Quizmo konnte „%1“ nicht importieren.

%2

Der Test ist unverändert.</translation>
    </message>
    <message>
        <source>Quizmo imports Moodle XML files (ending in .xml) and GIFT files (ending in .gift or .txt).</source>
        <translation>Quizmo importiert Moodle-XML-Dateien (Endung .xml) und GIFT-Dateien (Endung .gift oder .txt).</translation>
    </message>
    <message>
        <source>No question of &quot;%1&quot; could be imported; the test is as it was.</source>
        <translation>Keine Frage aus „%1“ konnte importiert werden; der Test ist unverändert.</translation>
    </message>
    <message>
        <source>The test is full: the %1 of the file take %2 items and give %3 marks, and a test holds %4 items and %5 marks. Nothing was added.</source>
        <translation>Der Test ist voll: Die %1 der Datei brauchen %2 Einträge und vergeben %3 Punkte, ein Test fasst aber %4 Einträge und %5 Punkte. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 imported from &quot;%2&quot;.</source>
        <translation>%1 aus „%2“ importiert.</translation>
    </message>
    <message>
        <source>Quizmo could not export the test as &quot;%1&quot;.

%2</source>
        <translation>Quizmo konnte den Test nicht als „%1“ exportieren.

%2</translation>
    </message>
    <message>
        <source>Quizmo exports Moodle XML files (ending in .xml) and GIFT files (ending in .gift or .txt).</source>
        <translation>Quizmo exportiert Moodle-XML-Dateien (Endung .xml) und GIFT-Dateien (Endung .gift oder .txt).</translation>
    </message>
    <message>
        <source>Nothing in the test can be written as %1, so &quot;%2&quot; was not written.</source>
        <translation>Nichts im Test lässt sich als %1 schreiben, daher wurde „%2“ nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 exported to &quot;%2&quot; as %3.</source>
        <translation>%1 nach „%2“ als %3 exportiert.</translation>
    </message>
</context>
<context>
    <name>FacilityChartView</name>
    <message>
        <source>Facility %</source>
        <translation>Leichtigkeit %</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Kept</source>
        <extracomment>An answer kept on the desk until the school&apos;s server can mark it.</extracomment>
        <translation>Aufbewahrt</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>a category, not a question</source>
        <translation>eine Kategorie, keine Frage</translation>
    </message>
    <message>
        <source>the question&apos;s name after :: has no closing ::</source>
        <translation>der Name der Frage nach :: hat kein schließendes ::</translation>
    </message>
    <message>
        <source>a } that closes no answer block (write \} for the character)</source>
        <translation>eine }, die keinen Antwortblock schließt (für das Zeichen \} schreiben)</translation>
    </message>
    <message>
        <source>a description, with nothing to answer</source>
        <translation>eine Beschreibung, ohne etwas zu beantworten</translation>
    </message>
    <message>
        <source>the answer block opened by { is never closed</source>
        <translation>der mit { geöffnete Antwortblock wird nie geschlossen</translation>
    </message>
    <message>
        <source>a { inside an answer block (write \{ for the character)</source>
        <translation>eine { innerhalb eines Antwortblocks (für das Zeichen \{ schreiben)</translation>
    </message>
    <message>
        <source>a second answer block in one question (questions are parted by a blank line)</source>
        <translation>ein zweiter Antwortblock in einer Frage (Fragen werden durch eine Leerzeile getrennt)</translation>
    </message>
    <message>
        <source>an essay question, which a person must mark</source>
        <translation>eine Freitextfrage, die ein Mensch bewerten muss</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>eine numerische Frage</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>eine Zuordnungsfrage</translation>
    </message>
    <message>
        <source>text before the first = or ~ of the answers</source>
        <translation>Text vor dem ersten = oder ~ der Antworten</translation>
    </message>
    <message>
        <source>an answer&apos;s grade in %1 is no grade from -100 to 100</source>
        <translation>die Bewertung einer Antwort in %1 ist keine Bewertung von -100 bis 100</translation>
    </message>
    <message>
        <source>a multiple-answer question (no choice marked with =, so more than one may be chosen)</source>
        <translation>eine Frage mit mehreren richtigen Antworten (keine Antwort mit = markiert, also dürfen mehrere gewählt werden)</translation>
    </message>
    <message>
        <source>its answer starts with %, which GIFT reads as a grade</source>
        <translation>ihre Antwort beginnt mit %, was GIFT als Bewertung liest</translation>
    </message>
    <message>
        <source>its answer holds -&gt;, which GIFT reads as a matching question</source>
        <translation>ihre Antwort enthält -&gt;, was GIFT als Zuordnungsfrage liest</translation>
    </message>
    <message>
        <source>no choice is marked right, and GIFT would make it a question where several may be chosen</source>
        <translation>keine Antwort ist als richtig markiert, und GIFT würde daraus eine Frage machen, bei der mehrere gewählt werden dürfen</translation>
    </message>
    <message>
        <source>a multiple-choice question with one choice, which GIFT would read as a typed answer</source>
        <translation>eine Multiple-Choice-Frage mit nur einer Antwort, die GIFT als getippte Antwort lesen würde</translation>
    </message>
    <message>
        <source>choice %1 starts with %, which GIFT reads as a grade</source>
        <translation>Antwort %1 beginnt mit %, was GIFT als Bewertung liest</translation>
    </message>
    <message>
        <source>labelling questions cannot be written in GIFT</source>
        <translation>Beschriftungsfragen lassen sich nicht in GIFT schreiben</translation>
    </message>
    <message>
        <source>blanks at the start or end of its texts are lost, as GIFT trims them</source>
        <translation>Leerzeichen am Anfang oder Ende ihrer Texte gehen verloren, da GIFT sie entfernt</translation>
    </message>
    <message>
        <source>its carriage returns are written as line breaks</source>
        <translation>ihre Wagenrückläufe werden als Zeilenumbrüche geschrieben</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: line %1 holds bytes that are no UTF-8 character. GIFT files are read as UTF-8.</source>
        <translation>Die Datei ist kein UTF-8-Text: Zeile %1 enthält Bytes, die kein UTF-8-Zeichen sind. GIFT-Dateien werden als UTF-8 gelesen.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source> (line %1)</source>
        <translation> (Zeile %1)</translation>
    </message>
</context>
<context>
    <name>HandOutDialog</name>
    <message>
        <source>Hand Out Test</source>
        <translation>Test austeilen</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot;, %n question(s), goes to every desk of the class or room through the school&apos;s server. The server marks the answers; no desk sees a right answer.</source>
        <translation>
            <numerusform>„%1“ mit %n Frage geht über den Server der Schule an jeden Platz der Klasse oder des Raums. Der Server bewertet die Antworten; kein Platz sieht eine richtige Antwort.</numerusform>
            <numerusform>„%1“ mit %n Fragen geht über den Server der Schule an jeden Platz der Klasse oder des Raums. Der Server bewertet die Antworten; kein Platz sieht eine richtige Antwort.</numerusform>
        </translation>
    </message>
    <message>
        <source>Class or room:</source>
        <translation>Klasse oder Raum:</translation>
    </message>
    <message>
        <source>&amp;Hand Out</source>
        <translation>&amp;Austeilen</translation>
    </message>
    <message>
        <source>Shuffle the &amp;questions</source>
        <translation>&amp;Fragen mischen</translation>
    </message>
    <message>
        <source>Shuffle the ch&amp;oices</source>
        <translation>Antwort&amp;möglichkeiten mischen</translation>
    </message>
    <message>
        <source>&amp;Each pupil gets</source>
        <translation>&amp;Jeder Schüler bekommt</translation>
    </message>
    <message numerus="yes">
        <source>of the %n question(s)</source>
        <translation>
            <numerusform>von %n Frage</numerusform>
            <numerusform>von %n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each pupil gets this many of the %n question(s)</source>
        <translation>
            <numerusform>Jeder Schüler bekommt so viele der %n Frage</numerusform>
            <numerusform>Jeder Schüler bekommt so viele der %n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The lowest value of &quot;Time limit:&quot;: the lesson has none.</extracomment>
        <translation>keins</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Zeitlimit:</translation>
    </message>
    <message>
        <source>after each answer</source>
        <translation>nach jeder Antwort</translation>
    </message>
    <message>
        <source>at the end</source>
        <translation>am Ende</translation>
    </message>
    <message>
        <source>when I close the lesson</source>
        <translation>wenn ich die Stunde beende</translation>
    </message>
    <message>
        <source>Sho&amp;w right or wrong:</source>
        <translation>&amp;Richtig oder falsch zeigen:</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>&amp;Attempts per pupil:</source>
        <translation>&amp;Versuche je Schüler:</translation>
    </message>
</context>
<context>
    <name>JoinLessonDialog</name>
    <message>
        <source>Join Lesson</source>
        <translation>Lektion beitreten</translation>
    </message>
    <message>
        <source>Lessons open for %1:</source>
        <translation>Offene Lektionen für %1:</translation>
    </message>
    <message>
        <source>Looking for the lessons open now...</source>
        <translation>Offene Lektionen werden gesucht...</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>A lesson in Join Lesson&apos;s list: its title, who handed it out and when.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>No lesson is open for this class or room now.</source>
        <translation>Für diese Klasse oder diesen Raum ist gerade keine Lektion offen.</translation>
    </message>
    <message>
        <source>The lessons cannot be listed: %1</source>
        <translation>Die Lektionen können nicht aufgelistet werden: %1</translation>
    </message>
</context>
<context>
    <name>LabelCanvas</name>
    <message>
        <source>Picture with its labels</source>
        <translation>Bild mit seinen Beschriftungen</translation>
    </message>
</context>
<context>
    <name>LabelDialog</name>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Please enter the full path and name of the drawing:(BMPs ONLY!!)</source>
        <translation>Vollständigen Pfad und Namen der Zeichnung eingeben: (NUR BMP!!)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>The test is full: there is no room for another question.</source>
        <translation>Der Test ist voll: Für eine weitere Frage ist kein Platz mehr.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be loaded (%2).

Check the path and choose New Question &gt; Labelling again.</source>
        <translation>Das Bild „%1“ konnte nicht geladen werden (%2).

Pfad prüfen und erneut Neue Frage &gt; Beschriftung wählen.</translation>
    </message>
</context>
<context>
    <name>LabelForm</name>
    <message>
        <source>Edit Labelling Question</source>
        <translation>Beschriftungsfrage bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Bild:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>D&amp;raw...</source>
        <translation>Zei&amp;chnen...</translation>
    </message>
    <message>
        <source>Label texts:</source>
        <translation>Beschriftungstexte:</translation>
    </message>
    <message>
        <source>(This question has no labels.)</source>
        <translation>(Diese Frage hat keine Beschriftungen.)</translation>
    </message>
    <message>
        <source>Drag a label&apos;s box, or its anchor (the dot), to move it. With the picture chosen, the arrow keys move the chosen label&apos;s box and Ctrl+arrows its anchor (Shift: ten pixels).</source>
        <translation>Das Kästchen einer Beschriftung oder ihren Anker (den Punkt) ziehen, um sie zu verschieben. Ist das Bild gewählt, verschieben die Pfeiltasten das Kästchen der gewählten Beschriftung und Strg+Pfeiltasten ihren Anker (Umschalt: zehn Pixel).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded (%2).</source>
        <translation>Das Bild „%1“ kann nicht geladen werden (%2).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be loaded (%2).

Check the path, or choose the picture with Browse.</source>
        <translation>Das Bild „%1“ konnte nicht geladen werden (%2).

Pfad prüfen oder das Bild mit „Durchsuchen“ wählen.</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png *.jpg *.jpeg *.gif);;All files (*)</source>
        <translation>Bilder (*.bmp *.png *.jpg *.jpeg *.gif);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>LabelPlacer</name>
    <message>
        <source>Labelling</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>The test is full: there is no room for another label. Choose Finished Labelling to keep the labels placed so far.</source>
        <translation>Der Test ist voll: Für eine weitere Beschriftung ist kein Platz. „Beschriften beenden“ wählen, um die bisher gesetzten Beschriftungen zu behalten.</translation>
    </message>
    <message>
        <source>There is no room left in the test for this labelling question (%1 items), so it has not been stored. Its labels stay as they are.</source>
        <translation>Im Test ist kein Platz mehr für diese Beschriftungsfrage (%1 Einträge), daher wurde sie nicht gespeichert. Ihre Beschriftungen bleiben, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>LabelRecord</name>
    <message>
        <source>The labelling question has %1 labels; at most 12 can be asked.</source>
        <translation>Die Beschriftungsfrage hat %1 Beschriftungen; höchstens 12 können abgefragt werden.</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>System</source>
        <extracomment>In the list of languages: Quizmo speaks the desktop&apos;s language.</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>The language changes when Quizmo is next started.</source>
        <translation>Die Sprache ändert sich beim nächsten Start von Quizmo.</translation>
    </message>
</context>
<context>
    <name>LessonBoardModel</name>
    <message>
        <source>Working</source>
        <translation>Arbeitet</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Handed in</source>
        <translation>Abgegeben</translation>
    </message>
    <message>
        <source>Desk away</source>
        <translation>Platz nicht erreichbar</translation>
    </message>
    <message>
        <source>Question %1: not answered yet</source>
        <translation>Frage %1: noch nicht beantwortet</translation>
    </message>
    <message>
        <source>Question %1: right</source>
        <translation>Frage %1: richtig</translation>
    </message>
    <message>
        <source>Question %1: wrong, %2 of %3 marks</source>
        <translation>Frage %1: falsch, %2 von %3 Punkten</translation>
    </message>
    <message>
        <source>Question %1: wrong</source>
        <translation>Frage %1: falsch</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Frage %1: %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Handed in at the limit</source>
        <translation>Am Zeitlimit abgegeben</translation>
    </message>
    <message>
        <source>Question %1: not asked of this pupil</source>
        <translation>Frage %1: diesem Schüler nicht gestellt</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>noch %1, angehalten</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
</context>
<context>
    <name>LessonCommands</name>
    <message>
        <source>The test cannot be handed out: the picture &quot;%1&quot; of a labelling question cannot be loaded (%2).</source>
        <translation>Der Test kann nicht ausgeteilt werden: Das Bild „%1“ einer Beschriftungsfrage kann nicht geladen werden (%2).</translation>
    </message>
    <message>
        <source>The test has no questions to hand out.</source>
        <translation>Der Test hat keine Fragen zum Austeilen.</translation>
    </message>
    <message>
        <source>Hand Out Test</source>
        <translation>Test austeilen</translation>
    </message>
    <message>
        <source>A test is handed out through the school&apos;s server, and none is set. In Tools &gt; Settings..., tick &quot;Also send results to a PostgreSQL server&quot; and write the server with a teacher&apos;s login (one the school&apos;s IT person has given the role quizmo_teacher).</source>
        <translation>Ein Test wird über den Server der Schule ausgeteilt, und es ist keiner eingestellt. Kreuzen Sie unter Extras &gt; Einstellungen... „Ergebnisse auch an einen PostgreSQL-Server senden“ an und tragen Sie den Server mit einer Lehrer-Anmeldung ein (einer, der die IT-Betreuung der Schule die Rolle quizmo_teacher gegeben hat).</translation>
    </message>
    <message>
        <source>The test was not handed out: the school&apos;s server cannot be reached.

%1</source>
        <translation>Der Test wurde nicht ausgeteilt: Der Server der Schule ist nicht erreichbar.

%1</translation>
    </message>
    <message>
        <source>The login set for the school&apos;s server (%1) may not hand out tests: it is not a teacher&apos;s. In Tools &gt; Settings..., write the server with a teacher&apos;s login (one the school&apos;s IT person has given the role quizmo_teacher).</source>
        <translation>Die für den Server der Schule eingestellte Anmeldung (%1) darf keine Tests austeilen: Sie gehört keiner Lehrkraft. Tragen Sie unter Extras &gt; Einstellungen... den Server mit einer Lehrer-Anmeldung ein (einer, der die IT-Betreuung der Schule die Rolle quizmo_teacher gegeben hat).</translation>
    </message>
    <message>
        <source>The test was not handed out.

%1</source>
        <translation>Der Test wurde nicht ausgeteilt.

%1</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Lessons are kept on the school&apos;s server, and none is set. In Tools &gt; Settings..., tick &quot;Also send results to a PostgreSQL server&quot; and write the server with a teacher&apos;s login.</source>
        <translation>Lektionen liegen auf dem Server der Schule, und keiner ist eingestellt. Kreuzen Sie unter Extras &gt; Einstellungen... „Ergebnisse auch an einen PostgreSQL-Server senden“ an und tragen Sie den Server mit der Anmeldung einer Lehrkraft ein.</translation>
    </message>
    <message>
        <source>The lessons could not be read from the school&apos;s server.

%1</source>
        <translation>Die Lektionen konnten nicht vom Server der Schule gelesen werden.

%1</translation>
    </message>
</context>
<context>
    <name>LessonDesk</name>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>You were taking &quot;%1&quot; as %2 when Quizmo stopped. Go on at question %3?</source>
        <translation>Sie haben „%1“ als %2 bearbeitet, als Quizmo beendet wurde. Bei Frage %3 weitermachen?</translation>
    </message>
    <message>
        <source>&amp;Go On</source>
        <translation>&amp;Weitermachen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>%1 has handed out &quot;%2&quot;. Take it now?</source>
        <translation>%1 hat „%2“ ausgeteilt. Jetzt bearbeiten?</translation>
    </message>
    <message>
        <source>&amp;Take It</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Join Lesson</source>
        <translation>Lektion beitreten</translation>
    </message>
    <message>
        <source>Lessons come through the school&apos;s server to the desks of a class or room. Set the server and this desk&apos;s class or room in Tools &gt; Settings...</source>
        <translation>Lektionen kommen über den Schulserver zu den Rechnern einer Klasse oder eines Raums. Stellen Sie den Server und die Klasse oder den Raum dieses Rechners unter Extras &gt; Einstellungen... ein.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be joined now: %2</source>
        <translation>Der Lektion „%1“ kann jetzt nicht beigetreten werden: %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be reached now: %2</source>
        <translation>Die Lektion „%1“ ist jetzt nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be taken up again: %2</source>
        <translation>Die Lektion „%1“ kann nicht fortgesetzt werden: %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has been closed.</source>
        <translation>Die Lektion „%1“ wurde geschlossen.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be put up on this desk: %2</source>
        <translation>Die Lektion „%1“ kann auf diesem Rechner nicht gezeigt werden: %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be joined: %2</source>
        <translation>Der Lektion „%1“ kann nicht beigetreten werden: %2</translation>
    </message>
</context>
<context>
    <name>LessonServer</name>
    <message>
        <source>The server (%1) cannot run lessons now: %2</source>
        <translation>Der Server (%1) kann gerade keine Unterrichtsstunden führen: %2</translation>
    </message>
    <message>
        <source>The login %1 may not do this on the server (%2).</source>
        <translation>Die Anmeldung %1 darf das auf dem Server (%2) nicht.</translation>
    </message>
    <message>
        <source>Its answer could not be read.</source>
        <translation>Seine Antwort konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>LessonSession</name>
    <message>
        <source>Answers marked by the school&apos;s server: %1. Answers kept on this desk until the server is back: %2.</source>
        <translation>Vom Schulserver bewertete Antworten: %1. Auf diesem Rechner aufbewahrte Antworten, bis der Server wieder da ist: %2.</translation>
    </message>
    <message>
        <source>The teacher has paused the lesson.</source>
        <translation>Die Lehrkraft hat die Lektion angehalten.</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
    <message>
        <source>Answer kept</source>
        <translation>Antwort aufbewahrt</translation>
    </message>
    <message>
        <source>Your answers are handed in.</source>
        <translation>Ihre Antworten sind abgegeben.</translation>
    </message>
    <message>
        <source>The time was up.</source>
        <translation>Die Zeit war abgelaufen.</translation>
    </message>
    <message>
        <source>The teacher has closed the lesson.</source>
        <translation>Die Lehrkraft hat die Lektion geschlossen.</translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>Lesson</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Class or room: %1</source>
        <translation>Klasse oder Raum: %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>&amp;Close Lesson</source>
        <translation>Stunde &amp;beenden</translation>
    </message>
    <message>
        <source>Closing the lesson...</source>
        <translation>Die Stunde wird beendet...</translation>
    </message>
    <message>
        <source>The lesson is open: the desks of this class or room can take it.</source>
        <translation>Die Stunde ist offen: Die Plätze dieser Klasse oder dieses Raums können sie bearbeiten.</translation>
    </message>
    <message>
        <source>The lesson is closed.</source>
        <translation>Die Stunde ist beendet.</translation>
    </message>
    <message>
        <source>Joined: %1. Finished: %2.</source>
        <translation>Teilgenommen: %1. Fertig: %2.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. The table shows what it said last.</source>
        <translation>Der Server der Schule ist nicht erreichbar. Die Tabelle zeigt, was er zuletzt gemeldet hat.</translation>
    </message>
    <message>
        <source>The pupils could not be read from the school&apos;s server: %1 The table shows what it said last.</source>
        <translation>Die Schüler konnten nicht vom Server der Schule gelesen werden: %1 Die Tabelle zeigt, was er zuletzt gemeldet hat.</translation>
    </message>
    <message>
        <source>Close Lesson</source>
        <translation>Stunde beenden</translation>
    </message>
    <message>
        <source>Close the lesson &quot;%1&quot;? Desks still working hand in what they have answered, and no more answers are taken.</source>
        <translation>Die Stunde „%1“ beenden? Plätze, die noch arbeiten, geben ab, was sie beantwortet haben, und es werden keine Antworten mehr angenommen.</translation>
    </message>
    <message>
        <source>The lesson could not be closed: %1

It is still open.</source>
        <translation>Die Stunde konnte nicht beendet werden: %1

Sie ist noch offen.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; is still open. Close it now, so that the desks still working hand in what they have answered, or keep it running for the desks without this window?</source>
        <translation>Die Stunde „%1“ ist noch offen. Jetzt beenden, sodass die Plätze, die noch arbeiten, abgeben, was sie beantwortet haben, oder für die Plätze ohne dieses Fenster weiterlaufen lassen?</translation>
    </message>
    <message>
        <source>Close the &amp;Lesson</source>
        <translation>Stunde &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Keep It Running</source>
        <translation>&amp;Weiterlaufen lassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>none answered</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none chosen: %1</source>
        <translation>keine gewählt: %1</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>Alle &amp;anhalten</translation>
    </message>
    <message>
        <source>+5 Minutes for This P&amp;upil</source>
        <translation>+5 Minuten für diesen &amp;Schüler</translation>
    </message>
    <message>
        <source>+5 Minutes for &amp;Everyone</source>
        <translation>+5 Minuten für all&amp;e</translation>
    </message>
    <message>
        <source>Print Pupil&apos;s &amp;Test...</source>
        <translation>&amp;Test des Schülers drucken...</translation>
    </message>
    <message>
        <source>Class &amp;Results</source>
        <translation>&amp;Klassenergebnisse</translation>
    </message>
    <message>
        <source>The lesson is paused: no desk can answer and the clocks stand until you resume it.</source>
        <translation>Die Stunde ist angehalten: Kein Platz kann antworten, und die Uhren stehen, bis Sie sie fortsetzen.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>The lesson could not be paused: %1</source>
        <translation>Die Stunde konnte nicht angehalten werden: %1</translation>
    </message>
    <message>
        <source>The lesson could not be resumed: %1</source>
        <translation>Die Stunde konnte nicht fortgesetzt werden: %1</translation>
    </message>
    <message>
        <source>The extra time could not be given: %1</source>
        <translation>Die zusätzliche Zeit konnte nicht gegeben werden: %1</translation>
    </message>
    <message>
        <source>Print Pupil&apos;s Test</source>
        <translation>Test des Schülers drucken</translation>
    </message>
    <message>
        <source>The pupil&apos;s test could not be read from the school&apos;s server: %1</source>
        <translation>Der Test des Schülers konnte nicht vom Server der Schule gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A pupil&apos;s own test as printed: the lesson&apos;s title and the pupil.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Class or room</source>
        <translation>Klasse oder Raum</translation>
    </message>
    <message>
        <source>Handed out</source>
        <translation>Ausgeteilt</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
</context>
<context>
    <name>LoadTestDialog</name>
    <message>
        <source>Load Test</source>
        <translation>Test laden</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No test is selected.

Choose a test from the list, then press OK.</source>
        <translation>Kein Test ausgewählt.

Einen Test aus der Liste wählen und dann OK drücken.</translation>
    </message>
    <message>
        <source>Quizmo could not read the test &quot;%1&quot;.

%2</source>
        <translation>Quizmo konnte den Test „%1“ nicht lesen.

%2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Direct Question</source>
        <translation>Direkte Frage</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Multiple Choice</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Save Test</source>
        <translation>Test speichern</translation>
    </message>
    <message>
        <source>A test named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Ein Test namens „%1“ existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The test has been changed on disk since it was opened. Overwrite it?</source>
        <translation>Der Test wurde seit dem Öffnen auf der Festplatte geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Quizmo could not save the test as &quot;%1&quot;.

%2

The test is still in memory, and any file of that name is as it was.</source>
        <translation>Quizmo konnte den Test nicht als „%1“ speichern.

%2

Der Test ist noch im Speicher, und eine Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>Load Test</source>
        <translation>Test laden</translation>
    </message>
    <message>
        <source>Quizmo could not read the test &quot;%1&quot;.

%2</source>
        <translation>Quizmo konnte den Test „%1“ nicht lesen.

%2</translation>
    </message>
    <message>
        <source>Quizmo</source>
        <translation>Quizmo</translation>
    </message>
    <message>
        <source>Save changes to the test?</source>
        <translation>Änderungen am Test speichern?</translation>
    </message>
    <message>
        <source>Quizmo found unsaved work from %1. Restore it?</source>
        <translation>Quizmo hat ungesicherte Arbeit vom %1 gefunden. Wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Quizmo - New Test</source>
        <translation>Quizmo - Neuer Test</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Neue Frage</translation>
    </message>
    <message>
        <source>&amp;Direct Question</source>
        <translation>&amp;Direkte Frage</translation>
    </message>
    <message>
        <source>&amp;Multiple Choice</source>
        <translation>&amp;Multiple Choice</translation>
    </message>
    <message>
        <source>&amp;Labelling</source>
        <translation>&amp;Beschriftung</translation>
    </message>
    <message>
        <source>&amp;Run Test</source>
        <translation>Test &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Edit Questions...</source>
        <translation>Fragen &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Review Last Run...</source>
        <translation>Letzten Durchlauf &amp;ansehen...</translation>
    </message>
    <message>
        <source>Re&amp;sults...</source>
        <translation>&amp;Ergebnisse...</translation>
    </message>
    <message>
        <source>Finished &amp;Labelling</source>
        <translation>Beschriften be&amp;enden</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>Test a&amp;bbrechen</translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation>Test voll</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.

This question has not been added. The questions already in the test are kept.</source>
        <translation>Der Test ist voll: Für eine weitere Frage ist darin kein Platz mehr.

Diese Frage wurde nicht hinzugefügt. Die Fragen, die schon im Test sind, bleiben erhalten.</translation>
    </message>
    <message>
        <source>&amp;Open Test...</source>
        <translation>Test ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Tests</source>
        <translation>&amp;Zuletzt verwendete Tests</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Ein&amp;stellungen...</translation>
    </message>
    <message>
        <source>&amp;About Quizmo</source>
        <translation>Übe&amp;r Quizmo</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Test öffnen</translation>
    </message>
    <message>
        <source>Tests (*.tst)</source>
        <translation>Tests (*.tst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Recent Tests</source>
        <translation>Zuletzt verwendete Tests</translation>
    </message>
    <message>
        <source>The test &quot;%1&quot; is no longer there, so it has been taken off the list.</source>
        <translation>Den Test „%1“ gibt es nicht mehr; er wurde aus der Liste entfernt.</translation>
    </message>
    <message>
        <source>About Quizmo</source>
        <translation>Über Quizmo</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quizmo %1&lt;/h3&gt;&lt;p&gt;Make short tests of direct, multiple-choice and labelling questions, and take them.&lt;/p&gt;&lt;p&gt;Built with Qt %2 (running on Qt %3).&lt;/p&gt;&lt;p&gt;Quizmo is free software under the GNU General Public License, version 3 or any later version.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quizmo %1&lt;/h3&gt;&lt;p&gt;Kurze Tests aus offenen Fragen, Multiple-Choice- und Beschriftungsfragen erstellen und durchführen.&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2 (läuft mit Qt %3).&lt;/p&gt;&lt;p&gt;Quizmo ist freie Software unter der GNU General Public License, Version 3 oder jeder späteren Version.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Class Results...</source>
        <translation>&amp;Klassenergebnisse...</translation>
    </message>
    <message>
        <source>Quizmo cannot keep a copy of the unsaved work against a crash: %1

The work itself is safe in the window until Quizmo is closed; save the test to keep it.</source>
        <translation>Quizmo kann keine Kopie der ungespeicherten Arbeit für den Fall eines Absturzes anlegen: %1

Die Arbeit selbst ist im Fenster sicher, bis Quizmo geschlossen wird; speichern Sie den Test, um sie zu behalten.</translation>
    </message>
    <message>
        <source>&amp;Hand Out Test...</source>
        <translation>Test aus&amp;teilen...</translation>
    </message>
    <message>
        <source>&amp;Join Lesson...</source>
        <translation>&amp;Lektion beitreten...</translation>
    </message>
    <message>
        <source>&amp;Lessons...</source>
        <translation>Lekti&amp;onen...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key, which must differ from those of Discard and Cancel.</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key.</extracomment>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <source>an answer&apos;s grade %1 is no grade from -100 to 100</source>
        <translation>die Bewertung %1 einer Antwort ist keine Bewertung von -100 bis 100</translation>
    </message>
    <message>
        <source>a picture in its text is left out</source>
        <translation>ein Bild in ihrem Text wird weggelassen</translation>
    </message>
    <message>
        <source>a multiple-answer question (more than one choice may be chosen)</source>
        <translation>eine Frage mit mehreren richtigen Antworten (mehr als eine Antwort darf gewählt werden)</translation>
    </message>
    <message>
        <source>a picture in a choice is left out</source>
        <translation>ein Bild in einer Antwort wird weggelassen</translation>
    </message>
    <message>
        <source>neither true nor false is worth full marks</source>
        <translation>weder Wahr noch Falsch ist die volle Punktzahl wert</translation>
    </message>
    <message>
        <source>a labelling question without a picture</source>
        <translation>eine Beschriftungsfrage ohne Bild</translation>
    </message>
    <message>
        <source>its picture cannot be read from the file</source>
        <translation>ihr Bild lässt sich nicht aus der Datei lesen</translation>
    </message>
    <message>
        <source>a labelling question without places for labels</source>
        <translation>eine Beschriftungsfrage ohne Plätze für Beschriftungen</translation>
    </message>
    <message>
        <source>%1 places for labels; a labelling question holds at most 12</source>
        <translation>%1 Plätze für Beschriftungen; eine Beschriftungsfrage hat höchstens 12</translation>
    </message>
    <message>
        <source>its question text is not kept (a labelling question shows its picture alone)</source>
        <translation>ihr Fragetext bleibt nicht erhalten (eine Beschriftungsfrage zeigt nur ihr Bild)</translation>
    </message>
    <message>
        <source>a drop zone takes an item the question does not have</source>
        <translation>eine Ablagezone nimmt ein Element, das die Frage nicht hat</translation>
    </message>
    <message>
        <source>the items dragged onto its picture are pictures, which cannot be typed as labels</source>
        <translation>die auf ihr Bild gezogenen Elemente sind Bilder, die sich nicht als Beschriftungen tippen lassen</translation>
    </message>
    <message>
        <source>a drop zone&apos;s place cannot be read</source>
        <translation>der Platz einer Ablagezone lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>a place takes a marker the question does not have</source>
        <translation>ein Platz nimmt eine Markierung, die die Frage nicht hat</translation>
    </message>
    <message>
        <source>a marker&apos;s place cannot be read</source>
        <translation>der Platz einer Markierung lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>markers with no place are left out: %1</source>
        <translation>Markierungen ohne Platz werden weggelassen: %1</translation>
    </message>
    <message>
        <source>a description, with nothing to answer</source>
        <translation>eine Beschreibung, ohne etwas zu beantworten</translation>
    </message>
    <message>
        <source>an essay question, which a person must mark</source>
        <translation>eine Freitextfrage, die ein Mensch bewerten muss</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>eine numerische Frage</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>eine Zuordnungsfrage</translation>
    </message>
    <message>
        <source>an embedded answers (cloze) question</source>
        <translation>eine Lückentextfrage (Cloze)</translation>
    </message>
    <message>
        <source>a question of type %1, which a test cannot hold</source>
        <translation>eine Frage vom Typ %1, die ein Test nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>The file is not well-formed XML: line %1, column %2: %3</source>
        <translation>Die Datei ist kein wohlgeformtes XML: Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>The file holds no XML element.</source>
        <translation>Die Datei enthält kein XML-Element.</translation>
    </message>
    <message>
        <source>The file is no Moodle XML question file: its outer element is &lt;%1&gt;, not &lt;quiz&gt;.</source>
        <translation>Die Datei ist keine Moodle-XML-Fragedatei: Ihr äußeres Element ist &lt;%1&gt;, nicht &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>no choice is marked right, and Moodle needs one worth full marks</source>
        <translation>keine Antwort ist als richtig markiert, und Moodle braucht eine mit voller Punktzahl</translation>
    </message>
    <message>
        <source>a multiple-choice question with one choice; Moodle asks for at least two when it is edited there</source>
        <translation>eine Multiple-Choice-Frage mit nur einer Antwort; Moodle verlangt beim Bearbeiten dort mindestens zwei</translation>
    </message>
    <message>
        <source>a labelling question without a picture, which Moodle&apos;s labelling questions are built on</source>
        <translation>eine Beschriftungsfrage ohne Bild, auf dem die Beschriftungsfragen von Moodle aufbauen</translation>
    </message>
    <message>
        <source>its picture %1 cannot be read</source>
        <translation>ihr Bild %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>label %1 has no text, which Moodle cannot offer to drag; left out</source>
        <translation>Beschriftung %1 hat keinen Text, den Moodle zum Ziehen anbieten könnte; weggelassen</translation>
    </message>
    <message>
        <source>a labelling question without labels to drag</source>
        <translation>eine Beschriftungsfrage ohne Beschriftungen zum Ziehen</translation>
    </message>
    <message>
        <source>its picture is %1 × %2 pixels; Moodle shrinks pictures larger than %3 × %4, and the labels&apos; places then no longer match it</source>
        <translation>ihr Bild ist %1 × %2 Pixel groß; Moodle verkleinert Bilder über %3 × %4, und dann passen die Plätze der Beschriftungen nicht mehr</translation>
    </message>
    <message>
        <source>characters that XML cannot hold are written as �</source>
        <translation>Zeichen, die XML nicht aufnehmen kann, werden als � geschrieben</translation>
    </message>
    <message>
        <source>its picture is no BMP, PNG, JPEG or GIF picture</source>
        <translation>sein Bild ist kein BMP-, PNG-, JPEG- oder GIF-Bild</translation>
    </message>
    <message>
        <source>The file is not well-formed XML: line %1, column %2: the bytes there are not UTF-8.</source>
        <translation>Die Datei ist kein wohlgeformtes XML: Zeile %1, Spalte %2: Die Bytes dort sind kein UTF-8.</translation>
    </message>
    <message>
        <source>its text had content that was left out: a reference to an outside entity, which Quizmo does not read</source>
        <translation>sein Text enthielt etwas, das weggelassen wurde: einen Verweis auf eine externe Entität, die Quizmo nicht liest</translation>
    </message>
    <message>
        <source>The file is not read: its document type declares an entity that holds markup, which no question file has.</source>
        <translation>Die Datei wird nicht gelesen: Ihr Dokumenttyp deklariert eine Entität, die Markup enthält; so etwas hat keine Fragedatei.</translation>
    </message>
    <message>
        <source>The file is not read: its references to the entities it declares could come to more than %1 million characters, which no question file has.</source>
        <translation>Die Datei wird nicht gelesen: Ihre Verweise auf die Entitäten, die sie deklariert, könnten mehr als %1 Millionen Zeichen ergeben; so etwas hat keine Fragedatei.</translation>
    </message>
    <message>
        <source>The file is not read: the element on line %1 has more than %2 attributes, which no question file has.</source>
        <translation>Die Datei wird nicht gelesen: Das Element in Zeile %1 hat mehr als %2 Attribute; so etwas hat keine Fragedatei.</translation>
    </message>
</context>
<context>
    <name>PercentChartView</name>
    <message>
        <source>%1: percentage over time</source>
        <translation>%1: Prozent im Zeitverlauf</translation>
    </message>
    <message>
        <source>MM-dd </source>
        <extracomment>The day and month before a time on the chart&apos;s axis (a QDateTime format, with a space after it): &quot;dd.MM. &quot; in German.</extracomment>
        <translation>dd.MM. </translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>A date on the chart&apos;s axis (a QDateTime format).</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>too large to show (%1 × %2 pixels)</source>
        <translation>zu groß zum Anzeigen (%1 × %2 Pixel)</translation>
    </message>
    <message>
        <source>damaged, or of a kind Quizmo cannot show</source>
        <translation>beschädigt oder von einer Art, die Quizmo nicht anzeigen kann</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nicht lesbar (%1)</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>New Test</source>
        <translation>Neuer Test</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 drucken</translation>
    </message>
    <message>
        <source>Test sheet</source>
        <translation>Testbogen</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Blatt:</translation>
    </message>
    <message>
        <source>%1 - answer key</source>
        <translation>%1 - Lösungsblatt</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Printing stopped: %1.</source>
        <translation>Druck abgebrochen: %1.</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>The file is neither Moodle XML (ending in .xml) nor GIFT (ending in .gift or .txt).</source>
        <translation>Die Datei ist weder Moodle XML (Endung .xml) noch GIFT (Endung .gift oder .txt).</translation>
    </message>
    <message>
        <source>It would take %1 bytes as a file, and Quizmo imports files of %2 bytes at the most.</source>
        <translation>Als Datei wären es %1 Bytes, und Quizmo importiert Dateien von höchstens %2 Bytes.</translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <source>The direct question is cut short by the end of the test.</source>
        <translation>Die direkte Frage wird durch das Ende des Tests abgeschnitten.</translation>
    </message>
    <message>
        <source>The multiple-choice question is cut short by the end of the test.</source>
        <translation>Die Multiple-Choice-Frage wird durch das Ende des Tests abgeschnitten.</translation>
    </message>
    <message>
        <source>The labelling question is cut short by the end of the test.</source>
        <translation>Die Beschriftungsfrage wird durch das Ende des Tests abgeschnitten.</translation>
    </message>
</context>
<context>
    <name>QuestionSurface</name>
    <message>
        <source>Label1</source>
        <extracomment>The design&apos;s placeholder caption of the question area, never seen in a run (each question replaces it): keep it as it is.</extracomment>
        <translation>Label1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Option1</source>
        <extracomment>The design&apos;s placeholder caption of a choice, never seen in a run (each choice replaces it): keep it as it is.</extracomment>
        <translation>Option1</translation>
    </message>
    <message>
        <source>Question area</source>
        <translation>Fragebereich</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Beschriftung %1</translation>
    </message>
</context>
<context>
    <name>QuestionsModel</name>
    <message>
        <source>Direct question</source>
        <translation>Direkte Frage</translation>
    </message>
    <message>
        <source>Multiple-choice question</source>
        <translation>Multiple-Choice-Frage</translation>
    </message>
    <message>
        <source>Labelling question</source>
        <translation>Beschriftungsfrage</translation>
    </message>
    <message>
        <source>Unreadable record</source>
        <translation>Unlesbarer Datensatz</translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(kein Bild)</translation>
    </message>
    <message>
        <source>(no choice marked right)</source>
        <translation>(keine Antwort als richtig markiert)</translation>
    </message>
    <message>
        <source>Text between questions: %1</source>
        <translation>Text zwischen Fragen: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>QuestionsWindow</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Make a new question after the one chosen</source>
        <translation>Eine neue Frage nach der gewählten erstellen</translation>
    </message>
    <message>
        <source>&amp;Direct Question...</source>
        <translation>&amp;Direkte Frage...</translation>
    </message>
    <message>
        <source>&amp;Multiple Choice...</source>
        <translation>&amp;Multiple Choice...</translation>
    </message>
    <message>
        <source>&amp;Labelling (placed on the main window)</source>
        <translation>&amp;Beschriftung (im Hauptfenster gesetzt)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>Change the question (Enter)</source>
        <translation>Die Frage ändern (Eingabe)</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Copy the question (Ctrl+D)</source>
        <translation>Die Frage kopieren (Strg+D)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the question (Delete)</source>
        <translation>Die Frage löschen (Entf)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move the question up (Ctrl+Up)</source>
        <translation>Die Frage nach oben verschieben (Strg+Nach-oben)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move the question down (Ctrl+Down)</source>
        <translation>Die Frage nach unten verschieben (Strg+Nach-unten)</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>Rückgän&amp;gig</translation>
    </message>
    <message>
        <source>Undo the last change (Ctrl+Z)</source>
        <translation>Die letzte Änderung rückgängig machen (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo what was undone (Ctrl+Y)</source>
        <translation>Rückgängig Gemachtes wiederholen (Strg+Y)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close the window, keeping the changes (Esc)</source>
        <translation>Das Fenster schließen, Änderungen bleiben erhalten (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 marks possible; %2 of the test&apos;s %3 items used.</source>
        <translation>; %1 Punkte möglich; %2 der %3 Einträge des Tests belegt.</translation>
    </message>
    <message>
        <source>An unreadable record cannot be edited; it can be deleted or moved.</source>
        <translation>Ein unlesbarer Datensatz kann nicht bearbeitet werden; er kann gelöscht oder verschoben werden.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message>
        <source>Results History</source>
        <translation>Ergebnisverlauf</translation>
    </message>
    <message>
        <source>The results history &quot;%1&quot; was damaged. It has been kept as &quot;%2&quot;, and a new history was started.</source>
        <translation>Der Ergebnisverlauf „%1“ war beschädigt. Er wurde als „%2“ aufbewahrt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>Quizmo could not store this run in the results history &quot;%1&quot;.

%2

The run is kept in memory and goes into the history with the next run that ends once the history can be written; runs not stored by the time Quizmo is closed are lost.</source>
        <translation>Quizmo konnte diesen Durchlauf nicht im Ergebnisverlauf „%1“ speichern.

%2

Der Durchlauf bleibt im Speicher und kommt mit dem nächsten Durchlauf in den Verlauf, der endet, sobald der Verlauf geschrieben werden kann; Durchläufe, die beim Schließen von Quizmo nicht gespeichert sind, gehen verloren.</translation>
    </message>
    <message>
        <source>Quizmo could not read the results history &quot;%1&quot;.

%2</source>
        <translation>Quizmo konnte den Ergebnisverlauf „%1“ nicht lesen.

%2</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>The results history cannot be read to count the runs waiting for the school&apos;s server: %1</source>
        <translation>Der Ergebnisverlauf kann nicht gelesen werden, um die Durchgänge zu zählen, die auf den Schulserver warten: %1</translation>
    </message>
    <message>
        <source>Every run has been sent to the school&apos;s server.</source>
        <translation>Alle Durchgänge wurden an den Schulserver gesendet.</translation>
    </message>
    <message>
        <source>1 run is waiting to be sent to the school&apos;s server.</source>
        <translation>1 Durchgang wartet darauf, an den Schulserver gesendet zu werden.</translation>
    </message>
    <message>
        <source>%1 runs are waiting to be sent to the school&apos;s server.</source>
        <translation>%1 Durchgänge warten darauf, an den Schulserver gesendet zu werden.</translation>
    </message>
    <message>
        <source>No server is set.</source>
        <translation>Es ist kein Server eingestellt.</translation>
    </message>
    <message>
        <source>The last try failed: %1</source>
        <translation>Der letzte Versuch ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Quizmo could not write to the results history &quot;%1&quot;.

%2</source>
        <translation>Quizmo konnte nicht in den Ergebnisverlauf „%1“ schreiben.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) refused by the server, kept on this desk:</source>
        <translation>
            <numerusform>%n Durchgang vom Server abgelehnt, an diesem Platz behalten:</numerusform>
            <numerusform>%n Durchgänge vom Server abgelehnt, an diesem Platz behalten:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %2, %3: %4</source>
        <translation>%1 von %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>It was written by a newer version of Quizmo (schema %1), which this one cannot write to.</source>
        <translation>Er wurde von einer neueren Version von Quizmo geschrieben (Schema %1), in die diese nicht schreiben kann.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; cannot be made.</source>
        <translation>Sein Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>It is damaged, and it could not be renamed to &quot;%1&quot;.</source>
        <translation>Er ist beschädigt und konnte nicht in „%1“ umbenannt werden.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The disk could not be written or read; it may be full, or taken away.</source>
        <translation>Auf den Datenträger konnte nicht geschrieben oder von ihm gelesen werden; er ist vielleicht voll oder wurde entfernt.</translation>
    </message>
    <message>
        <source>The history can be read but not written (it is read-only).</source>
        <translation>Der Verlauf kann gelesen, aber nicht geschrieben werden (er ist schreibgeschützt).</translation>
    </message>
    <message>
        <source>The file cannot be opened or made: check that its folder exists and that you may write there.</source>
        <translation>Die Datei kann nicht geöffnet oder angelegt werden: Prüfen Sie, ob ihr Ordner existiert und ob Sie dort schreiben dürfen.</translation>
    </message>
    <message>
        <source>Another program is using the history; try again in a moment.</source>
        <translation>Ein anderes Programm verwendet den Verlauf; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The file is damaged, or is no results history.</source>
        <translation>Die Datei ist beschädigt oder kein Ergebnisverlauf.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Test:</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Das Diagramm kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Answers of the chosen run:</source>
        <translation>Antworten des gewählten Durchlaufs:</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Alle Tests</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>nie gespeichert</translation>
    </message>
    <message>
        <source>The answers cannot be read: %1</source>
        <translation>Die Antworten können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Answers of the run of %1:</source>
        <translation>Antworten des Durchlaufs vom %1:</translation>
    </message>
    <message>
        <source>Choose a run to see its test&apos;s percentages over time</source>
        <translation>Einen Durchlauf wählen, um die Prozente seines Tests im Zeitverlauf zu sehen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Possible</source>
        <translation>Möglich</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Quizmo could not write &quot;%1&quot;.

%2</source>
        <translation>Quizmo konnte „%1“ nicht schreiben.

%2</translation>
    </message>
    <message>
        <source>The results history is shown as it is but cannot be written: %1</source>
        <translation>Der Ergebnisverlauf wird so angezeigt, wie er ist, kann aber nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Send &amp;Now</source>
        <translation>&amp;Jetzt senden</translation>
    </message>
    <message>
        <source>&amp;Keep on This Desk Only</source>
        <translation>Nur an diesem Platz &amp;behalten</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler/in</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Durchsicht</translation>
    </message>
    <message>
        <source>&amp;Retry Missed Questions</source>
        <translation>&amp;Falsche Fragen wiederholen</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>The run finished: %1 asked.</source>
        <translation>Der Durchlauf ist beendet: %1 gestellt.</translation>
    </message>
    <message>
        <source>The run was stopped after %1.</source>
        <translation>Der Durchlauf wurde nach %1 abgebrochen.</translation>
    </message>
    <message>
        <source>Run the questions not fully right once more</source>
        <translation>Die nicht ganz richtigen Fragen noch einmal stellen</translation>
    </message>
    <message>
        <source>Every question asked was right</source>
        <translation>Jede gestellte Frage war richtig</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Schüler/in: %1</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <extracomment>A stored run in Review&apos;s list: its date and its percentage.</extracomment>
        <translation>%1: %2 %</translation>
    </message>
</context>
<context>
    <name>RunEngine</name>
    <message>
        <source>A mark would have taken the score past 32767, the most it can hold.</source>
        <translation>Ein Punkt hätte die Punktzahl über 32767 gebracht, das Höchste, was sie fassen kann.</translation>
    </message>
</context>
<context>
    <name>RunTableModel</name>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>How the Results window writes a run&apos;s date and time (a QDateTime format: yyyy year, MM month, dd day, HH:mm:ss the time), as the language writes them.</extracomment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Retry, finished</source>
        <translation>Wiederholung, beendet</translation>
    </message>
    <message>
        <source>Retry, stopped</source>
        <translation>Wiederholung, abgebrochen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Possible</source>
        <translation>Möglich</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal point of the percentages in the list of runs: &quot;,&quot; where a language writes 66,66667.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler/in</translation>
    </message>
</context>
<context>
    <name>RunView</name>
    <message>
        <source>The picture &quot;%1&quot; of a labelling question cannot be loaded.</source>
        <translation>Das Bild „%1“ einer Beschriftungsfrage kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>

The test ends here.</source>
        <translation>

Der Test endet hier.</translation>
    </message>
    <message>
        <source>MARKS!!</source>
        <extracomment>The summary&apos;s caption at the end of a run, shouted as the program always has.</extracomment>
        <translation>PUNKTE!!</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>

The lesson ends here.</source>
        <translation>

Die Lektion endet hier.</translation>
    </message>
    <message>
        <source>Kept: it is marked when the server is back</source>
        <translation>Aufbewahrt: Die Antwort wird bewertet, sobald der Server wieder da ist</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the disk is full</source>
        <translation>die Festplatte ist voll</translation>
    </message>
    <message>
        <source>The name cannot be a file name.</source>
        <translation>Der Name kann kein Dateiname sein.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1.</source>
        <translation>Die Datei kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is larger than Quizmo reads (%1 bytes at the most).</source>
        <translation>Die Datei ist größer, als Quizmo liest (höchstens %1 Bytes).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The file cannot be created: %1.</source>
        <translation>Die Datei kann nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>Die Datei kann nicht geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Enter your Title here:</source>
        <translation>Titel hier eingeben:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; cannot be used: a title may not hold &quot;/&quot;, since the test is saved in the current folder, %2.</source>
        <translation>Der Titel &quot;%1&quot; kann nicht verwendet werden: Ein Titel darf kein &quot;/&quot; enthalten, da der Test im aktuellen Ordner gespeichert wird, %2.</translation>
    </message>
</context>
<context>
    <name>SchoolLock</name>
    <message>
        <source>Set by the school.</source>
        <translation>Von der Schule festgelegt.</translation>
    </message>
</context>
<context>
    <name>ServerStore</name>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (on Debian: libqt6sql6-psql).</source>
        <translation>Der PostgreSQL-Treiber von Qt ist nicht installiert (unter Debian: libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>Quizmo cannot connect to the server (%1): %2</source>
        <translation>Quizmo kann sich nicht mit dem Server verbinden (%1): %2</translation>
    </message>
    <message>
        <source>The server (%1) cannot take results: %2</source>
        <translation>Der Server (%1) kann keine Ergebnisse annehmen: %2</translation>
    </message>
    <message>
        <source>The server (%1) cannot be read: %2</source>
        <translation>Der Server (%1) kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>There is no such host.</source>
        <translation>Diesen Rechner gibt es nicht.</translation>
    </message>
    <message>
        <source>The host refused the connection: no PostgreSQL server is listening there.</source>
        <translation>Der Rechner hat die Verbindung abgelehnt: Dort wartet kein PostgreSQL-Server.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The password is wrong (it comes from ~/.pgpass or a service file).</source>
        <translation>Das Passwort ist falsch (es stammt aus ~/.pgpass oder einer Dienstdatei).</translation>
    </message>
    <message>
        <source>No password was found for this login in ~/.pgpass (or a service file).</source>
        <translation>Für diese Anmeldung wurde in ~/.pgpass (oder einer Dienstdatei) kein Passwort gefunden.</translation>
    </message>
    <message>
        <source>The server has no such login.</source>
        <translation>Der Server kennt diese Anmeldung nicht.</translation>
    </message>
    <message>
        <source>The server has no such database.</source>
        <translation>Der Server hat keine solche Datenbank.</translation>
    </message>
    <message>
        <source>The server does not let this desk in (its pg_hba.conf).</source>
        <translation>Der Server lässt diesen Platz nicht herein (seine pg_hba.conf).</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>Die Verbindung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>It holds a password, which Quizmo never takes from there: the password goes in ~/.pgpass.</source>
        <translation>Sie enthält ein Passwort, das Quizmo von dort nie nimmt: Das Passwort gehört in ~/.pgpass.</translation>
    </message>
    <message>
        <source>Quizmo is ending: the server is no longer waited for.</source>
        <translation>Quizmo wird beendet: Auf den Server wird nicht mehr gewartet.</translation>
    </message>
    <message>
        <source>The server&apos;s connection string cannot be used: %1</source>
        <translation>Die Verbindungsangabe des Servers ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>Its Quizmo tables could not be made here: %1</source>
        <translation>Seine Quizmo-Tabellen konnten hier nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>It has no Quizmo tables. Run data/postgresql/setup.sql on it.</source>
        <translation>Er hat keine Quizmo-Tabellen. Führen Sie dort data/postgresql/setup.sql aus.</translation>
    </message>
    <message>
        <source>Its Quizmo tables are of an older Quizmo (schema %1). Run data/postgresql/setup.sql of this Quizmo on it.</source>
        <translation>Seine Quizmo-Tabellen stammen von einem älteren Quizmo (Schema %1). Führen Sie dort data/postgresql/setup.sql dieses Quizmo aus.</translation>
    </message>
    <message>
        <source>The login %1 may not store runs on the server (%2): runs taken here are kept on this desk only. (A teacher&apos;s login reads the class&apos;s runs; a desk&apos;s login stores them.)</source>
        <translation>Die Anmeldung %1 darf auf dem Server (%2) keine Durchgänge speichern: Hier gemachte Durchgänge bleiben nur an diesem Platz. (Eine Lehrer-Anmeldung liest die Durchgänge der Klasse; eine Platz-Anmeldung speichert sie.)</translation>
    </message>
    <message>
        <source>Its Quizmo tables are of another version than this Quizmo&apos;s.</source>
        <translation>Seine Quizmo-Tabellen haben eine andere Version als dieses Quizmo.</translation>
    </message>
    <message>
        <source>It did not answer in time (another session holds what it needs, or it is overloaded).</source>
        <translation>Er hat nicht rechtzeitig geantwortet (eine andere Sitzung hält, was er braucht, oder er ist überlastet).</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Ask for the pupil&apos;s name before each run</source>
        <translation>Vor jedem Durchgang nach dem &amp;Namen fragen</translation>
    </message>
    <message>
        <source>Also send results to a &amp;PostgreSQL server</source>
        <translation>Ergebnisse auch an einen &amp;PostgreSQL-Server senden</translation>
    </message>
    <message>
        <source>A libpq connection string, &quot;host=... port=... dbname=... user=...&quot; or &quot;postgresql://user@host:port/dbname&quot;. The password comes from ~/.pgpass (or a service file), never from Quizmo.</source>
        <translation>Eine libpq-Verbindungsangabe, „host=... port=... dbname=... user=...“ oder „postgresql://user@host:port/dbname“. Das Passwort kommt aus ~/.pgpass (oder einer Dienstdatei), nie von Quizmo.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>Se&amp;rver:</translation>
    </message>
    <message>
        <source>a server that cannot be read</source>
        <translation>einen Server, der nicht lesbar ist</translation>
    </message>
    <message>
        <source>QUIZMO_RESULTS_SERVER is set: runs are sent to %1 whatever is set here.</source>
        <translation>QUIZMO_RESULTS_SERVER ist gesetzt: Durchgänge werden an %1 gesendet, was immer hier eingestellt ist.</translation>
    </message>
    <message>
        <source>The server cannot be read: %1

Write it as &quot;host=... port=... dbname=... user=...&quot; or as &quot;postgresql://user@host:port/dbname&quot;.</source>
        <translation>Die Serverangabe ist nicht lesbar: %1

Schreiben Sie sie als „host=... port=... dbname=... user=...“ oder als „postgresql://user@host:port/dbname“.</translation>
    </message>
    <message>
        <source>Quizmo does not keep passwords. Leave the password out here and put it in the password file ~/.pgpass (one line, host:port:database:user:password, readable by you only), or in a libpq service file.</source>
        <translation>Quizmo speichert keine Passwörter. Lassen Sie das Passwort hier weg und tragen Sie es in die Passwortdatei ~/.pgpass ein (eine Zeile, host:port:datenbank:benutzer:passwort, nur für Sie lesbar) oder in eine libpq-Dienstdatei.</translation>
    </message>
    <message>
        <source>&amp;Test Connection</source>
        <translation>Verbindung &amp;testen</translation>
    </message>
    <message>
        <source>Send &amp;Now</source>
        <translation>&amp;Jetzt senden</translation>
    </message>
    <message>
        <source>&amp;Keep on This Desk Only</source>
        <translation>Nur an diesem Platz &amp;behalten</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Wird getestet ...</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, a login that may both store runs and read the class&apos;s runs.</source>
        <translation>Verbunden mit %1 als %2, einer Anmeldung, die Durchgänge speichern und die Durchgänge der Klasse lesen darf.</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, a desk&apos;s login: runs taken here are stored there.</source>
        <translation>Verbunden mit %1 als %2, einer Platz-Anmeldung: Hier gemachte Durchgänge werden dort gespeichert.</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, a teacher&apos;s login: Class Results reads the class&apos;s runs there, and runs taken here are kept on this desk only.</source>
        <translation>Verbunden mit %1 als %2, einer Lehrer-Anmeldung: Klassenergebnisse liest dort die Durchgänge der Klasse, und hier gemachte Durchgänge bleiben nur an diesem Platz.</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, but this login may neither store runs nor read them: the school&apos;s IT person grants it quizmo_desk or quizmo_teacher.</source>
        <translation>Verbunden mit %1 als %2, aber diese Anmeldung darf Durchgänge weder speichern noch lesen: Die IT der Schule gibt ihr quizmo_desk oder quizmo_teacher.</translation>
    </message>
    <message>
        <source>The class or room this desk is in, as the teacher names it when handing out a test: the desk is offered that class&apos;s lessons.</source>
        <translation>Die Klasse oder der Raum dieses Platzes, so wie die Lehrkraft sie beim Austeilen eines Tests nennt: Dem Platz werden die Stunden dieser Klasse angeboten.</translation>
    </message>
    <message>
        <source>This desk&apos;s class or room:</source>
        <translation>Klasse oder Raum dieses Platzes:</translation>
    </message>
    <message>
        <source>QUIZMO_ROOM is set: this desk is in %1 whatever is set here.</source>
        <translation>QUIZMO_ROOM ist gesetzt: Dieser Platz gehört zu %1, was immer hier eingestellt ist.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Makes and takes short tests. Tests are .tst files; one named on the command line is opened at start, and its folder becomes the current directory.</source>
        <translation>Erstellt und stellt kurze Tests. Tests sind .tst-Dateien; eine auf der Befehlszeile genannte wird beim Start geöffnet, und ihr Ordner wird zum aktuellen Ordner.</translation>
    </message>
    <message>
        <source>A test to open.</source>
        <translation>Ein zu öffnender Test.</translation>
    </message>
    <message>
        <source>quizmo: one test at a time, please (try --help).
</source>
        <translation>quizmo: bitte nur ein Test auf einmal (siehe --help).
</translation>
    </message>
    <message>
        <source>Store this session&apos;s runs under &lt;name&gt; (by default, the account&apos;s full name).</source>
        <translation>Die Durchgänge dieser Sitzung unter &lt;name&gt; speichern (sonst unter dem vollen Namen des Kontos).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>You got %1 marks out of a possible %2 marks!</source>
        <translation>Ergebnis: %1 von %2 möglichen Punkten!</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal point of the summary&apos;s percentage (66.66667): &quot;,&quot; where a language writes 66,66667.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>You got %1 marks out of a possible %2 marks! thats %3%!</source>
        <extracomment>The run&apos;s summary, as the program has always worded it in English (&quot;thats&quot; included); %1 the marks got, %2 the marks possible, %3 the percentage with its digits as they are (66.66667).</extracomment>
        <translation>Ergebnis: %1 von %2 möglichen Punkten! Das sind %3 %!</translation>
    </message>
</context>
<context>
    <name>TestEditor</name>
    <message>
        <source>The change has not been made: next to the unreadable record it would change where that record ends, and with it how the rest of the test reads.</source>
        <translation>Die Änderung wurde nicht vorgenommen: Neben dem unlesbaren Datensatz würde sie ändern, wo dieser endet, und damit, wie der Rest des Tests gelesen wird.</translation>
    </message>
    <message>
        <source>A multiple-choice question has from 1 to 12 choices.</source>
        <translation>Eine Multiple-Choice-Frage hat 1 bis 12 Antworten.</translation>
    </message>
    <message>
        <source>A choice cannot read exactly &quot;%1&quot;: the test uses that text as a marker. Please type it differently.</source>
        <translation>Eine Antwort darf nicht genau „%1“ lauten: Der Test verwendet diesen Text als Markierung. Bitte anders schreiben.</translation>
    </message>
    <message>
        <source>None of the choices is marked as the right one.</source>
        <translation>Keine der Antworten ist als die richtige markiert.</translation>
    </message>
    <message>
        <source>The number of choices, &quot;%1&quot;, does not match the %2 choices.</source>
        <translation>Die Anzahl der Antworten, „%1“, passt nicht zu den %2 Antworten.</translation>
    </message>
    <message>
        <source>A labelling question has at most 12 labels.</source>
        <translation>Eine Beschriftungsfrage hat höchstens 12 Beschriftungen.</translation>
    </message>
    <message>
        <source>An unreadable record cannot be edited.</source>
        <translation>Ein unlesbarer Datensatz kann nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>The test is full: it cannot give any more marks.</source>
        <translation>Der Test ist voll: Er kann keine weiteren Punkte vergeben.</translation>
    </message>
    <message>
        <source>The marks possible would go below -32768.</source>
        <translation>Die möglichen Punkte würden unter -32768 fallen.</translation>
    </message>
    <message>
        <source>There is no such question.</source>
        <translation>Diese Frage gibt es nicht.</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for the question as it now stands.</source>
        <translation>Der Test ist voll: Für die Frage in ihrer jetzigen Form ist darin kein Platz mehr.</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.</source>
        <translation>Der Test ist voll: Für eine weitere Frage ist darin kein Platz mehr.</translation>
    </message>
    <message>
        <source>There is no such place in the test.</source>
        <translation>Diese Stelle gibt es im Test nicht.</translation>
    </message>
</context>
<context>
    <name>TestSheet</name>
    <message>
        <source>Write the label for each numbered box on the line with its number.</source>
        <translation>Die Beschriftung für jedes nummerierte Kästchen auf die Linie mit seiner Nummer schreiben.</translation>
    </message>
    <message>
        <source>This question has no picture.</source>
        <translation>Diese Frage hat kein Bild.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>No choice of this question is marked right.</source>
        <translation>Keine Antwort dieser Frage ist als richtig markiert.</translation>
    </message>
    <message>
        <source>This test has no questions.</source>
        <translation>Dieser Test hat keine Fragen.</translation>
    </message>
    <message>
        <source>Total: 1 mark</source>
        <translation>Summe: 1 Punkt</translation>
    </message>
    <message>
        <source>Total: %1 marks</source>
        <translation>Summe: %1 Punkte</translation>
    </message>
    <message>
        <source>%1 – answer key</source>
        <translation>%1 – Lösungsblatt</translation>
    </message>
    <message>
        <source>page %1 could not be started</source>
        <translation>Seite %1 konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>Picture %1: %2</source>
        <translation>Bild %1: %2</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>(1 mark)</source>
        <translation>(1 Punkt)</translation>
    </message>
    <message>
        <source>(%1 marks)</source>
        <translation>(%1 Punkte)</translation>
    </message>
</context>
<context>
    <name>TstFormat</name>
    <message>
        <source>The %1 line (line %2) is not a whole number: &quot;%3&quot;.</source>
        <extracomment>%1 names the line as the test file does, &quot;Score&quot; or &quot;Possible&quot; (never translated); %2 is its number, %3 what it holds.</extracomment>
        <translation>Die Zeile %1 (Zeile %2) ist keine ganze Zahl: „%3“.</translation>
    </message>
    <message>
        <source>The %1 line (line %2) holds %3, outside the range -32768 to 32767.</source>
        <extracomment>%1 names the line as the test file does, &quot;Score&quot; or &quot;Possible&quot; (never translated); %2 is its number, %3 what it holds.</extracomment>
        <translation>Die Zeile %1 (Zeile %2) enthält %3, außerhalb des Bereichs -32768 bis 32767.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file holds binary data, not text.</source>
        <translation>Die Datei enthält Binärdaten, keinen Text.</translation>
    </message>
    <message>
        <source>The file is marked as UTF-8 text but line %1 holds bytes that are not UTF-8.</source>
        <translation>Die Datei ist als UTF-8-Text gekennzeichnet, aber Zeile %1 enthält Bytes, die kein UTF-8 sind.</translation>
    </message>
    <message>
        <source>The file holds more than %1 items: none of its first %2 lines is the end line (a line holding only &quot;|&quot;).</source>
        <translation>Die Datei enthält mehr als %1 Einträge: Keine ihrer ersten %2 Zeilen ist die Endzeile (eine Zeile, die nur „|“ enthält).</translation>
    </message>
    <message>
        <source>The file has no end line (a line holding only &quot;|&quot;).</source>
        <translation>Die Datei hat keine Endzeile (eine Zeile, die nur „|“ enthält).</translation>
    </message>
    <message>
        <source>The file ends after its end line: the Score line (line %1) is missing.</source>
        <translation>Die Datei endet nach ihrer Endzeile: Die Score-Zeile (Zeile %1) fehlt.</translation>
    </message>
    <message>
        <source>The file ends after its Score line: the Possible line (line %1) is missing.</source>
        <translation>Die Datei endet nach ihrer Score-Zeile: Die Possible-Zeile (Zeile %1) fehlt.</translation>
    </message>
    <message>
        <source>The file is larger than a test can be (%1 bytes at the most).</source>
        <translation>Die Datei ist größer, als ein Test sein kann (höchstens %1 Bytes).</translation>
    </message>
    <message>
        <source>The title cannot be a file name.</source>
        <translation>Der Titel kann kein Dateiname sein.</translation>
    </message>
    <message>
        <source>The test would take %1 bytes as a file, and Quizmo opens tests of %2 bytes at the most. Shorten or remove some questions.</source>
        <translation>Der Test wäre als Datei %1 Bytes groß, und Quizmo öffnet Tests von höchstens %2 Bytes. Kürzen oder entfernen Sie einige Fragen.</translation>
    </message>
</context>
</TS>
