<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnswerTable</name>
    <message>
        <source>#</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Réponse donnée</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
    <message>
        <source> Right</source>
        <translation> Juste</translation>
    </message>
    <message>
        <source> Partly right</source>
        <translation> En partie juste</translation>
    </message>
    <message>
        <source> Wrong</source>
        <translation> Faux</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(pas de réponse)</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>No right answer was kept for the question.</extracomment>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Not yet marked</source>
        <extracomment>A lesson&apos;s answer kept on the desk: the school&apos;s server has still to mark it.</extracomment>
        <translation>Pas encore corrigée</translation>
    </message>
</context>
<context>
    <name>ChoiceForm</name>
    <message>
        <source>Edit Multiple Choice Question</source>
        <translation>Modifier la question à choix multiple</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Question :</translation>
    </message>
    <message>
        <source>&amp;Choices (tick the right one; F2 changes a choice):</source>
        <translation>&amp;Choix (cocher le bon ; F2 modifie un choix) :</translation>
    </message>
    <message>
        <source>&amp;Add Choice</source>
        <translation>&amp;Ajouter un choix</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
</context>
<context>
    <name>ChoiceQuestionDialog</name>
    <message>
        <source>Multiple Choice Question</source>
        <translation>Question à choix multiple</translation>
    </message>
    <message>
        <source>How many Choices(1-12) would you like to have?</source>
        <translation>Combien de choix (1-12) voulez-vous ?</translation>
    </message>
    <message>
        <source>Type the name for selection no. %1</source>
        <extracomment>The prompt for a choice&apos;s text; %1 is the choice&apos;s number.</extracomment>
        <translation>Saisissez le texte du choix n° %1</translation>
    </message>
    <message>
        <source>Enter Question Here:</source>
        <translation>Saisissez la question ici :</translation>
    </message>
    <message>
        <source>The Correct One</source>
        <translation>Le bon choix</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Please type the number of choices as a whole number from 1 to 12.</source>
        <translation>Saisissez le nombre de choix sous forme de nombre entier de 1 à 12.</translation>
    </message>
    <message>
        <source>The test is full: it cannot give any more marks.</source>
        <translation>Le test est plein : il ne peut plus donner de points.</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for a question with this many choices.</source>
        <translation>Le test est plein : il n&apos;y a plus de place pour une question avec autant de choix.</translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation>Test plein</translation>
    </message>
    <message>
        <source>

This question has not been added. The questions already in the test are kept.</source>
        <translation>

Cette question n&apos;a pas été ajoutée. Les questions déjà dans le test sont conservées.</translation>
    </message>
    <message>
        <source>A choice cannot read exactly &quot;%1&quot;: the test uses that text as a marker. Please type it differently.</source>
        <translation>Un choix ne peut pas être exactement « %1 » : le test utilise ce texte comme marqueur. Écrivez-le autrement.</translation>
    </message>
    <message>
        <source>None of the choices has been marked as the correct one. Tick &quot;The Correct One&quot; to make this last choice the right one.</source>
        <translation>Aucun choix n&apos;est marqué comme le bon. Cochez « Le bon choix » pour que ce dernier choix soit le bon.</translation>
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
        <translation>Le nombre de choix de la question à choix multiple, « %1 », n&apos;est pas un nombre entier de 1 à 12.</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>Nearly everyone gained its marks (facility %1 %, over %2 %): it tells the pupils little apart.</source>
        <translation>Presque tous les élèves ont obtenu les points (facilité %1 %, plus de %2 %) : la question distingue peu les élèves.</translation>
    </message>
    <message>
        <source>Few gained its marks (facility %1 %, under %2 %): it may be too hard or unclear, or its right answer may be wrong.</source>
        <translation>Peu d&apos;élèves ont obtenu les points (facilité %1 %, moins de %2 %) : la question est peut-être trop difficile ou peu claire, ou sa bonne réponse est erronée.</translation>
    </message>
    <message>
        <source>Pupils who did better on the rest of the test did worse on this question (discrimination %1 %, below 0): check its right answer, then its wording.</source>
        <translation>Les élèves qui ont mieux réussi le reste du test ont moins bien réussi cette question (discrimination %1 %, sous 0) : vérifiez sa bonne réponse, puis sa formulation.</translation>
    </message>
    <message>
        <source>How pupils did on it agrees little with how they did on the rest of the test (discrimination %1 %, under %2 %): it may be unclear, or ask about something else.</source>
        <translation>La réussite à cette question concorde peu avec la réussite au reste du test (discrimination %1 %, moins de %2 %) : elle est peut-être peu claire, ou porte sur autre chose.</translation>
    </message>
    <message>
        <source>Pupils who did better on the rest of the test chose the wrong answer &quot;%1&quot; more often than the others (point-biserial %2): check the right answer.</source>
        <translation>Les élèves qui ont mieux réussi le reste du test ont choisi la mauvaise réponse « %1 » plus souvent que les autres (point-bisériale %2) : vérifiez la bonne réponse.</translation>
    </message>
    <message>
        <source>Pupils who did better on the rest of the test gave the wrong answer &quot;%1&quot; more often than the others (point-biserial %2): it may be right too.</source>
        <translation>Les élèves qui ont mieux réussi le reste du test ont donné la mauvaise réponse « %1 » plus souvent que les autres (point-bisériale %2) : elle est peut-être juste aussi.</translation>
    </message>
</context>
<context>
    <name>ClassResultsWindow</name>
    <message>
        <source>needs %1 pupils</source>
        <translation>il faut %1 élèves</translation>
    </message>
    <message>
        <source>Class Results (school&apos;s server)</source>
        <translation>Résultats de la classe (serveur de l&apos;école)</translation>
    </message>
    <message>
        <source>Class Results (this desk)</source>
        <translation>Résultats de la classe (ce poste)</translation>
    </message>
    <message>
        <source>The runs on the school&apos;s server %1.</source>
        <translation>Les passations enregistrées sur le serveur de l&apos;école %1.</translation>
    </message>
    <message>
        <source>The runs kept on this desk (no school&apos;s server is set).</source>
        <translation>Les passations enregistrées sur ce poste (aucun serveur de l&apos;école n&apos;est réglé).</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Test :</translation>
    </message>
    <message>
        <source>Only runs &amp;from</source>
        <translation>Seulement les passations &amp;du</translation>
    </message>
    <message>
        <source>t&amp;o</source>
        <translation>&amp;au</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Passations</translation>
    </message>
    <message>
        <source>First %</source>
        <translation>Première %</translation>
    </message>
    <message>
        <source>Best %</source>
        <translation>Meilleure %</translation>
    </message>
    <message>
        <source>Last %</source>
        <translation>Dernière %</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Dernière passation</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Mark pupils whose best is &amp;under:</source>
        <translation>Signaler les élèves dont le meilleur résultat est &amp;inférieur à :</translation>
    </message>
    <message>
        <source>each pupil&apos;s first finished run</source>
        <translation>la première passation terminée de chaque élève</translation>
    </message>
    <message>
        <source>each pupil&apos;s last finished run</source>
        <translation>la dernière passation terminée de chaque élève</translation>
    </message>
    <message>
        <source>&amp;Analysed:</source>
        <translation>A&amp;nalyse sur :</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Facility %</source>
        <translation>Facilité %</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>ÉT</translation>
    </message>
    <message>
        <source>Discrimination %</source>
        <translation>Discrimination %</translation>
    </message>
    <message>
        <source>Random guess %</source>
        <translation>Réponse au hasard %</translation>
    </message>
    <message>
        <source>Common wrong answers</source>
        <translation>Réponses fausses fréquentes</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Le graphique ne peut pas être affiché : %1</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>É&amp;lèves</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Questions</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Résultats de la classe</translation>
    </message>
    <message>
        <source>Quizmo could not read the runs.

%1</source>
        <translation>Quizmo n&apos;a pas pu lire les passations.

%1</translation>
    </message>
    <message>
        <source>The runs cannot be read: %1</source>
        <translation>Les passations ne peuvent pas être lues : %1</translation>
    </message>
    <message>
        <source>%1 [%2] - %3, %4</source>
        <extracomment>A test in the list: its title, the start of its fingerprint, how many pupils ran it and how often.</extracomment>
        <translation>%1 [%2] – %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s)</source>
        <translation>
            <numerusform>%n élève</numerusform>
            <numerusform>%n élèves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n passation</numerusform>
            <numerusform>%n passations</numerusform>
        </translation>
    </message>
    <message>
        <source>(no runs)</source>
        <translation>(aucune passation)</translation>
    </message>
    <message>
        <source>may need help</source>
        <translation>a peut-être besoin d&apos;aide</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Directe</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>Choix multiple</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Étiquetage</translation>
    </message>
    <message>
        <source>label &quot;%1&quot; (%2)</source>
        <extracomment>The label most often wrong on a labelling question, and how often.</extracomment>
        <translation>étiquette « %1 » (%2)</translation>
    </message>
    <message>
        <source>check this question</source>
        <translation>question à revoir</translation>
    </message>
    <message>
        <source>No finished runs to analyse.</source>
        <translation>Aucune passation terminée à analyser.</translation>
    </message>
    <message>
        <source>No questions to chart</source>
        <translation>Aucune question à représenter</translation>
    </message>
    <message>
        <source>Facility of each question</source>
        <translation>Facilité de chaque question</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Quizmo could not write &quot;%1&quot;.

%2</source>
        <translation>Quizmo n&apos;a pas pu écrire « %1 ».

%2</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Double-click a pupil, or press Enter, to review their runs.</source>
        <translation>Double-cliquez sur un élève, ou appuyez sur Entrée, pour revoir ses passages.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Facility&lt;/b&gt;: the share of the question&apos;s marks the class gained. Under 30 %: too hard, unclear, or its right answer is wrong. Over 95 %: nearly everyone knew it, so it tells the pupils little apart.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SD&lt;/b&gt;: how far the marks on the question spread.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Discrimination&lt;/b&gt;: how well doing well on this question goes with doing well on the rest of the test (the correlation of its marks with each pupil&apos;s marks on the other questions). Over 30 % is good. Under 20 %: reword or replace it. Below 0: pupils who did better on the rest did worse here; check its right answer first.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Upper 27 %&lt;/b&gt; and &lt;b&gt;Lower 27 %&lt;/b&gt;: the facility among the pupils with the best and the worst totals. Their difference should be well above 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Alpha if left out&lt;/b&gt;: the test&apos;s reliability without this question. Higher than the whole test&apos;s: the question measures something the others do not.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Reliability&lt;/b&gt; (KR-20, or Cronbach&apos;s alpha when some questions give part marks): how consistently the test measures, from 0 to 1. For a class test 0.7 or more is good; under 0.5 a single pupil&apos;s score says little.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Standard error of measurement&lt;/b&gt;: about how far a pupil&apos;s percentage may lie from what they would get on another day. A pupil this close to a pass mark may be on either side of it.&lt;/p&gt;&lt;p&gt;Double-click a question, or press Enter, to see how often each answer was given.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Facilité&lt;/b&gt; : la part des points de la question obtenue par la classe. Moins de 30 % : trop difficile, peu claire, ou sa bonne réponse est erronée. Plus de 95 % : presque tous la savaient, elle distingue donc peu les élèves.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Écart type&lt;/b&gt; : la dispersion des points obtenus à la question.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Discrimination&lt;/b&gt; : à quel point réussir cette question va avec réussir le reste du test (la corrélation de ses points avec les points de chaque élève aux autres questions). Plus de 30 % est bien. Moins de 20 % : reformulez-la ou remplacez-la. Sous 0 : les élèves qui ont mieux réussi le reste ont moins bien réussi ici ; vérifiez d&apos;abord sa bonne réponse.&lt;/p&gt;&lt;p&gt;&lt;b&gt;27 % supérieurs&lt;/b&gt; et &lt;b&gt;27 % inférieurs&lt;/b&gt; : la facilité parmi les élèves aux meilleurs et aux moins bons totaux. Leur différence devrait être nettement au-dessus de 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Alpha sans elle&lt;/b&gt; : la fidélité du test sans cette question. Plus haute que celle du test entier : la question mesure autre chose que les autres.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fidélité&lt;/b&gt; (KR-20, ou alpha de Cronbach quand des questions donnent des points partiels) : la constance avec laquelle le test mesure, de 0 à 1. Pour un contrôle en classe, 0,7 ou plus est bien ; sous 0,5 le score d&apos;un seul élève dit peu de chose.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Erreur type de mesure&lt;/b&gt; : de combien environ le pourcentage d&apos;un élève peut s&apos;écarter de ce qu&apos;il obtiendrait un autre jour. Un élève aussi proche du seuil de réussite peut se trouver d&apos;un côté comme de l&apos;autre.&lt;/p&gt;&lt;p&gt;Double-cliquez sur une question, ou appuyez sur Entrée, pour voir combien de fois chaque réponse a été donnée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upper 27 %</source>
        <translation>27 % supérieurs</translation>
    </message>
    <message>
        <source>Lower 27 %</source>
        <translation>27 % inférieurs</translation>
    </message>
    <message>
        <source>Upper - lower</source>
        <translation>Supérieurs - inférieurs</translation>
    </message>
    <message>
        <source>Alpha if left out</source>
        <translation>Alpha sans elle</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% des élèves</translation>
    </message>
    <message>
        <source>Their mean test %</source>
        <translation>Leur moyenne au test %</translation>
    </message>
    <message>
        <source>Point-biserial</source>
        <translation>Point-bisériale</translation>
    </message>
    <message>
        <source>&amp;Choices</source>
        <translation>&amp;Choix</translation>
    </message>
    <message>
        <source>check the right answer</source>
        <translation>bonne réponse à vérifier</translation>
    </message>
    <message numerus="yes">
        <source>With only %n pupil(s), one pupil more or less moves these figures a lot: read them as hints, not verdicts.</source>
        <translation>
            <numerusform>Avec seulement %n élève, un élève de plus ou de moins change beaucoup ces chiffres : lisez-les comme des indices, pas comme des verdicts.</numerusform>
            <numerusform>Avec seulement %n élèves, un élève de plus ou de moins change beaucoup ces chiffres : lisez-les comme des indices, pas comme des verdicts.</numerusform>
        </translation>
    </message>
    <message>
        <source>KR-20 %1 (every question is marked right or wrong, so Cronbach&apos;s alpha is the same)</source>
        <translation>KR-20 %1 (chaque question est notée juste ou fausse, l&apos;alpha de Cronbach est donc le même)</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha %1</source>
        <translation>alpha de Cronbach %1</translation>
    </message>
    <message>
        <source>Whole test, over %1: mean %2 %, median %3 %, SD %4; reliability: %5; standard error of measurement %6 points.</source>
        <translation>Test entier, sur %1 : moyenne %2 %, médiane %3 %, écart type %4 ; fidélité : %5 ; erreur type de mesure %6 points.</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(pas de réponse)</translation>
    </message>
    <message>
        <source>(every other wrong answer)</source>
        <translation>(toutes les autres mauvaises réponses)</translation>
    </message>
    <message numerus="yes">
        <source>(%n other choice(s))</source>
        <translation>
            <numerusform>(%n autre choix)</numerusform>
            <numerusform>(%n autres choix)</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>chosen by no one</source>
        <translation>choisie par personne</translation>
    </message>
    <message>
        <source>stronger pupils chose it: check the right answer</source>
        <translation>choisie par les meilleurs élèves : vérifiez la bonne réponse</translation>
    </message>
    <message>
        <source>stronger pupils gave it: it may be right too</source>
        <translation>donnée par les meilleurs élèves : peut-être juste aussi</translation>
    </message>
    <message>
        <source>weaker pupils chose it more: check the right answer</source>
        <translation>choisie surtout par les élèves plus faibles : vérifiez la bonne réponse</translation>
    </message>
    <message>
        <source>Each answer given to each multiple-choice and direct question: how many gave it, their mean test percentage, and its point-biserial, the correlation of giving it with the marks on the rest of the test. The right answer&apos;s should be above 0 and every wrong answer&apos;s below: a wrong answer the stronger pupils prefer usually means the key is wrong or the answer is right too. A choice no one chose does no work; put a likelier wrong answer in its place. Choices no one chose are counted, not named, as the results keep only the choices chosen.</source>
        <translation>Chaque réponse donnée à chaque question à choix multiple et directe : combien l&apos;ont donnée, leur moyenne au test en pourcentage, et sa corrélation point-bisériale, le lien entre le fait de la donner et les points au reste du test. Celle de la bonne réponse devrait être au-dessus de 0 et celle de chaque mauvaise réponse en dessous : une mauvaise réponse que préfèrent les meilleurs élèves signifie en général que la clé est erronée ou que la réponse est juste aussi. Un choix que personne n&apos;a pris ne sert à rien ; remplacez-le par une mauvaise réponse plus vraisemblable. Les choix que personne n&apos;a pris sont comptés, pas nommés, car les résultats ne gardent que les choix faits.</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>The school&apos;s server did not answer within %1 seconds.</source>
        <translation>Le serveur de l&apos;école n&apos;a pas répondu en %1 secondes.</translation>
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
        <translation>d MMM yyyy HH:mm</translation>
    </message>
    <message>
        <source>&amp;Mark This Choice Right</source>
        <translation>&amp;Marquer ce choix comme juste</translation>
    </message>
    <message>
        <source>Accept This A&amp;nswer Too</source>
        <translation>Accepter aussi cette &amp;réponse</translation>
    </message>
    <message>
        <source>Only a lesson given through the school&apos;s server can be marked again: practice runs were marked on their desks.</source>
        <translation>Seule une leçon donnée par le serveur de l&apos;école peut être corrigée à nouveau : les passations d&apos;entraînement ont été corrigées sur leur poste.</translation>
    </message>
    <message>
        <source>Only the teacher who handed this lesson out may mark it again.</source>
        <translation>Seul l&apos;enseignant qui a distribué cette leçon peut la corriger à nouveau.</translation>
    </message>
    <message>
        <source>Mark this choice right as well as the one right so far; the server marks every pupil&apos;s attempt again.</source>
        <translation>Compter ce choix comme juste en plus de celui qui l&apos;était ; le serveur corrige à nouveau la tentative de chaque élève.</translation>
    </message>
    <message>
        <source>Choose a wrong choice of a multiple-choice question in the table.</source>
        <translation>Choisissez dans le tableau un choix faux d&apos;une question à choix multiple.</translation>
    </message>
    <message>
        <source>Accept this answer as right too; the server marks every pupil&apos;s attempt again.</source>
        <translation>Accepter aussi cette réponse comme juste ; le serveur corrige à nouveau la tentative de chaque élève.</translation>
    </message>
    <message>
        <source>Choose a wrong answer to a direct question in the table.</source>
        <translation>Choisissez dans le tableau une réponse fausse à une question directe.</translation>
    </message>
    <message>
        <source>Mark This Choice Right</source>
        <translation>Marquer ce choix comme juste</translation>
    </message>
    <message>
        <source>Accept This Answer Too</source>
        <translation>Accepter aussi cette réponse</translation>
    </message>
    <message>
        <source>The lesson could not be marked again.

%1</source>
        <translation>La leçon n&apos;a pas pu être corrigée à nouveau.

%1</translation>
    </message>
    <message>
        <source>Mark &quot;%1&quot; right for question %2, as well as the choice right so far?</source>
        <translation>Compter « %1 » comme juste à la question %2, en plus du choix qui l&apos;était ?</translation>
    </message>
    <message>
        <source>Accept &quot;%1&quot; as right for question %2, as well as the answer right so far?</source>
        <translation>Accepter « %1 » comme juste à la question %2, en plus de la réponse qui l&apos;était ?</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) who chose it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</source>
        <translation>
            <numerusform>%n élève qui l&apos;a choisi gagnera les points de la question ; personne n&apos;en perd. Le serveur corrige à nouveau chaque tentative.</numerusform>
            <numerusform>%n élèves qui l&apos;ont choisi gagneront les points de la question ; personne n&apos;en perd. Le serveur corrige à nouveau chaque tentative.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) who gave it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</source>
        <translation>
            <numerusform>%n élève qui l&apos;a donnée gagnera les points de la question ; personne n&apos;en perd. Le serveur corrige à nouveau chaque tentative.</numerusform>
            <numerusform>%n élèves qui l&apos;ont donnée gagneront les points de la question ; personne n&apos;en perd. Le serveur corrige à nouveau chaque tentative.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConnectionString</name>
    <message>
        <source>No server is given.</source>
        <translation>Aucun serveur n&apos;est indiqué.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>La mémoire ne suffit pas pour la lire.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; holds a &quot;;&quot;, which Qt&apos;s PostgreSQL driver cannot pass on.</source>
        <translation>La valeur de « %1 » contient un « ; », que le pilote PostgreSQL de Qt ne peut pas transmettre.</translation>
    </message>
</context>
<context>
    <name>DirectForm</name>
    <message>
        <source>Edit Direct Question</source>
        <translation>Modifier la question directe</translation>
    </message>
    <message>
        <source>&amp;Question (Ctrl+Enter starts a new line):</source>
        <translation>&amp;Question (Ctrl+Entrée commence une nouvelle ligne) :</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Réponse :</translation>
    </message>
</context>
<context>
    <name>DirectQuestionDialog</name>
    <message>
        <source>Direct Question</source>
        <translation>Question directe</translation>
    </message>
    <message>
        <source>Please enter a question and an answer in the blocks below:</source>
        <translation>Saisissez une question et sa réponse ci-dessous :</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question :</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Réponse :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation>Test plein</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.

This question has not been added. The questions already in the test are kept.</source>
        <translation>Le test est plein : il n&apos;y a plus de place pour une autre question.

Cette question n&apos;a pas été ajoutée. Les questions déjà dans le test sont conservées.</translation>
    </message>
</context>
<context>
    <name>DrawCanvas</name>
    <message>
        <source>hidden under the toolbar when labelling</source>
        <translation>caché sous la barre d&apos;outils pendant l&apos;étiquetage</translation>
    </message>
</context>
<context>
    <name>DrawWindow</name>
    <message>
        <source>Draw</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>Drawing sheet</source>
        <translation>Feuille de dessin</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>Very thick</source>
        <translation>Très épais</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>saved as a BMP picture in %1</source>
        <translation>enregistré en image BMP dans %1</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please type a name for the drawing.</source>
        <translation>Saisissez un nom pour le dessin.</translation>
    </message>
    <message>
        <source>Please type a name only: the drawing is saved in the current directory.</source>
        <translation>Saisissez seulement un nom : le dessin est enregistré dans le dossier courant.</translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;: a folder of that name is in the way.</source>
        <translation>Le dessin n&apos;a pas pu être enregistré sous « %1 » : un dossier de ce nom est en travers.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;: the picture could not be made.</source>
        <translation>Le dessin n&apos;a pas pu être enregistré sous « %1 » : l&apos;image n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Le dessin n&apos;a pas pu être enregistré sous « %1 ».

%2</translation>
    </message>
</context>
<context>
    <name>EntryText</name>
    <message>
        <source>Labels (no picture)</source>
        <translation>Étiquettes (pas d&apos;image)</translation>
    </message>
    <message>
        <source>Labels on %1</source>
        <extracomment>How a labelling question, which has no text, is named in the results: by its picture&apos;s file name.</extracomment>
        <translation>Étiquettes sur %1</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>item %1</source>
        <translation>élément %1</translation>
    </message>
    <message>
        <source>items %1 to %2</source>
        <translation>éléments %1 à %2</translation>
    </message>
    <message>
        <source>text that stands between questions</source>
        <translation>texte entre deux questions</translation>
    </message>
    <message>
        <source>not a question the test can read</source>
        <translation>pas une question que le test peut lire</translation>
    </message>
    <message>
        <source>No free name for the picture &quot;%1&quot; in %2.</source>
        <translation>Aucun nom libre pour l&apos;image « %1 » dans %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written. %2</source>
        <translation>L&apos;image « %1 » ne peut pas être écrite. %2</translation>
    </message>
    <message>
        <source>no answer is worth full marks</source>
        <translation>aucune réponse ne vaut tous les points</translation>
    </message>
    <message>
        <source>its right answer %1 uses the wildcard *, which a typed answer here cannot match</source>
        <translation>sa bonne réponse %1 utilise le joker *, qu&apos;aucune réponse saisie ici ne peut reproduire</translation>
    </message>
    <message>
        <source>only its first answer worth full marks is kept; left out: %1</source>
        <translation>seule sa première réponse valant tous les points est gardée ; laissées de côté : %1</translation>
    </message>
    <message>
        <source>a multiple-choice question without choices</source>
        <translation>une question à choix multiple sans choix</translation>
    </message>
    <message>
        <source>%1 choices; a question here holds at most 12</source>
        <translation>%1 choix ; une question ici en a au plus 12</translation>
    </message>
    <message>
        <source>choice %1 is %2, which the test uses as a marker</source>
        <translation>le choix %1 est %2, que le test utilise comme marqueur</translation>
    </message>
    <message>
        <source>no choice is worth full marks</source>
        <translation>aucun choix ne vaut tous les points</translation>
    </message>
    <message>
        <source>%1 choices are worth full marks; a question here has one right choice</source>
        <translation>%1 choix valent tous les points ; une question ici a un seul bon choix</translation>
    </message>
    <message>
        <source>the marks of its other choices (partial or negative) are not kept</source>
        <translation>les points de ses autres choix (partiels ou négatifs) ne sont pas gardés</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is no BMP, PNG, JPEG or GIF picture.</source>
        <translation>L&apos;image « %1 » n&apos;est pas une image BMP, PNG, JPEG ou GIF.</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Laissées de côté :</translation>
    </message>
    <message>
        <source>Changed on the way:</source>
        <translation>Modifiées en route :</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) left out</source>
        <translation>
            <numerusform>%n question laissée de côté</numerusform>
            <numerusform>%n questions laissées de côté</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 changed on the way</source>
        <translation>modifiées en route : %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, each named with its reason under Show Details.</source>
        <translation>, chacune avec sa raison sous « Afficher les détails ».</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Importer des questions</translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Exporter le test</translation>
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
        <translation>Moodle XML ou GIFT (*.xml *.gift *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Quizmo could not import &quot;%1&quot;.

%2

The test is as it was.</source>
        <translation>Quizmo n&apos;a pas pu importer « %1 ».

%2

Le test est inchangé.</translation>
    </message>
    <message>
        <source>Quizmo imports Moodle XML files (ending in .xml) and GIFT files (ending in .gift or .txt).</source>
        <translation>Quizmo importe les fichiers Moodle XML (extension .xml) et GIFT (extension .gift ou .txt).</translation>
    </message>
    <message>
        <source>No question of &quot;%1&quot; could be imported; the test is as it was.</source>
        <translation>Aucune question de « %1 » n&apos;a pu être importée ; le test est inchangé.</translation>
    </message>
    <message>
        <source>The test is full: the %1 of the file take %2 items and give %3 marks, and a test holds %4 items and %5 marks. Nothing was added.</source>
        <translation>Le test est plein : les %1 du fichier prennent %2 éléments et donnent %3 points, et un test contient %4 éléments et %5 points. Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>%1 imported from &quot;%2&quot;.</source>
        <translation>Importé depuis « %2 » : %1.</translation>
    </message>
    <message>
        <source>Quizmo could not export the test as &quot;%1&quot;.

%2</source>
        <translation>Quizmo n&apos;a pas pu exporter le test sous « %1 ».

%2</translation>
    </message>
    <message>
        <source>Quizmo exports Moodle XML files (ending in .xml) and GIFT files (ending in .gift or .txt).</source>
        <translation>Quizmo exporte les fichiers Moodle XML (extension .xml) et GIFT (extension .gift ou .txt).</translation>
    </message>
    <message>
        <source>Nothing in the test can be written as %1, so &quot;%2&quot; was not written.</source>
        <translation>Rien dans le test ne peut être écrit en %1, donc « %2 » n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>%1 exported to &quot;%2&quot; as %3.</source>
        <translation>Exporté vers « %2 » en %3 : %1.</translation>
    </message>
</context>
<context>
    <name>FacilityChartView</name>
    <message>
        <source>Facility %</source>
        <translation>Facilité %</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Kept</source>
        <extracomment>An answer kept on the desk until the school&apos;s server can mark it.</extracomment>
        <translation>Conservée</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>a category, not a question</source>
        <translation>une catégorie, pas une question</translation>
    </message>
    <message>
        <source>the question&apos;s name after :: has no closing ::</source>
        <translation>le nom de la question après :: n&apos;a pas de :: fermant</translation>
    </message>
    <message>
        <source>a } that closes no answer block (write \} for the character)</source>
        <translation>une } qui ne ferme aucun bloc de réponses (écrire \} pour le caractère)</translation>
    </message>
    <message>
        <source>a description, with nothing to answer</source>
        <translation>une description, sans rien à répondre</translation>
    </message>
    <message>
        <source>the answer block opened by { is never closed</source>
        <translation>le bloc de réponses ouvert par { n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>a { inside an answer block (write \{ for the character)</source>
        <translation>une { dans un bloc de réponses (écrire \{ pour le caractère)</translation>
    </message>
    <message>
        <source>a second answer block in one question (questions are parted by a blank line)</source>
        <translation>un second bloc de réponses dans une question (les questions sont séparées par une ligne vide)</translation>
    </message>
    <message>
        <source>an essay question, which a person must mark</source>
        <translation>une question de composition, qu&apos;une personne doit corriger</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>une question numérique</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>une question d&apos;appariement</translation>
    </message>
    <message>
        <source>text before the first = or ~ of the answers</source>
        <translation>du texte avant le premier = ou ~ des réponses</translation>
    </message>
    <message>
        <source>an answer&apos;s grade in %1 is no grade from -100 to 100</source>
        <translation>la note d&apos;une réponse dans %1 n&apos;est pas une note de -100 à 100</translation>
    </message>
    <message>
        <source>a multiple-answer question (no choice marked with =, so more than one may be chosen)</source>
        <translation>une question à réponses multiples (aucun choix marqué par =, donc plusieurs peuvent être choisis)</translation>
    </message>
    <message>
        <source>its answer starts with %, which GIFT reads as a grade</source>
        <translation>sa réponse commence par %, que GIFT lit comme une note</translation>
    </message>
    <message>
        <source>its answer holds -&gt;, which GIFT reads as a matching question</source>
        <translation>sa réponse contient -&gt;, que GIFT lit comme une question d&apos;appariement</translation>
    </message>
    <message>
        <source>no choice is marked right, and GIFT would make it a question where several may be chosen</source>
        <translation>aucun choix n&apos;est marqué juste, et GIFT en ferait une question où plusieurs peuvent être choisis</translation>
    </message>
    <message>
        <source>a multiple-choice question with one choice, which GIFT would read as a typed answer</source>
        <translation>une question à choix multiple avec un seul choix, que GIFT lirait comme une réponse à saisir</translation>
    </message>
    <message>
        <source>choice %1 starts with %, which GIFT reads as a grade</source>
        <translation>le choix %1 commence par %, que GIFT lit comme une note</translation>
    </message>
    <message>
        <source>labelling questions cannot be written in GIFT</source>
        <translation>les questions d&apos;étiquetage ne peuvent pas être écrites en GIFT</translation>
    </message>
    <message>
        <source>blanks at the start or end of its texts are lost, as GIFT trims them</source>
        <translation>les espaces au début ou à la fin de ses textes sont perdus, car GIFT les supprime</translation>
    </message>
    <message>
        <source>its carriage returns are written as line breaks</source>
        <translation>ses retours chariot sont écrits comme des sauts de ligne</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: line %1 holds bytes that are no UTF-8 character. GIFT files are read as UTF-8.</source>
        <translation>Le fichier n&apos;est pas du texte UTF-8 : la ligne %1 contient des octets qui ne sont pas un caractère UTF-8. Les fichiers GIFT sont lus en UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1 : %2.</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>question %1</translation>
    </message>
    <message>
        <source> (line %1)</source>
        <translation> (ligne %1)</translation>
    </message>
</context>
<context>
    <name>HandOutDialog</name>
    <message>
        <source>Hand Out Test</source>
        <translation>Distribuer le test</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot;, %n question(s), goes to every desk of the class or room through the school&apos;s server. The server marks the answers; no desk sees a right answer.</source>
        <translation>
            <numerusform>« %1 », %n question, va à chaque poste de la classe ou de la salle par le serveur de l&apos;école. Le serveur corrige les réponses ; aucun poste ne voit une bonne réponse.</numerusform>
            <numerusform>« %1 », %n questions, va à chaque poste de la classe ou de la salle par le serveur de l&apos;école. Le serveur corrige les réponses ; aucun poste ne voit une bonne réponse.</numerusform>
        </translation>
    </message>
    <message>
        <source>Class or room:</source>
        <translation>Classe ou salle :</translation>
    </message>
    <message>
        <source>&amp;Hand Out</source>
        <translation>&amp;Distribuer</translation>
    </message>
    <message>
        <source>Shuffle the &amp;questions</source>
        <translation>Mélanger les &amp;questions</translation>
    </message>
    <message>
        <source>Shuffle the ch&amp;oices</source>
        <translation>Mélanger les &amp;choix</translation>
    </message>
    <message>
        <source>&amp;Each pupil gets</source>
        <translation>Chaque élè&amp;ve reçoit</translation>
    </message>
    <message numerus="yes">
        <source>of the %n question(s)</source>
        <translation>
            <numerusform>sur %n question</numerusform>
            <numerusform>sur %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each pupil gets this many of the %n question(s)</source>
        <translation>
            <numerusform>Le nombre de questions que reçoit chaque élève, sur %n question</numerusform>
            <numerusform>Le nombre de questions que reçoit chaque élève, sur %n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The lowest value of &quot;Time limit:&quot;: the lesson has none.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Temps limite :</translation>
    </message>
    <message>
        <source>after each answer</source>
        <translation>après chaque réponse</translation>
    </message>
    <message>
        <source>at the end</source>
        <translation>à la fin</translation>
    </message>
    <message>
        <source>when I close the lesson</source>
        <translation>quand je clos la séance</translation>
    </message>
    <message>
        <source>Sho&amp;w right or wrong:</source>
        <translation>Montrer &amp;juste ou faux :</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>&amp;Attempts per pupil:</source>
        <translation>&amp;Essais par élève :</translation>
    </message>
</context>
<context>
    <name>JoinLessonDialog</name>
    <message>
        <source>Join Lesson</source>
        <translation>Rejoindre une leçon</translation>
    </message>
    <message>
        <source>Lessons open for %1:</source>
        <translation>Leçons ouvertes pour %1 :</translation>
    </message>
    <message>
        <source>Looking for the lessons open now...</source>
        <translation>Recherche des leçons ouvertes...</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>A lesson in Join Lesson&apos;s list: its title, who handed it out and when.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>No lesson is open for this class or room now.</source>
        <translation>Aucune leçon n&apos;est ouverte pour cette classe ou cette salle en ce moment.</translation>
    </message>
    <message>
        <source>The lessons cannot be listed: %1</source>
        <translation>Impossible de lister les leçons : %1</translation>
    </message>
</context>
<context>
    <name>LabelCanvas</name>
    <message>
        <source>Picture with its labels</source>
        <translation>Image avec ses étiquettes</translation>
    </message>
</context>
<context>
    <name>LabelDialog</name>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Please enter the full path and name of the drawing:(BMPs ONLY!!)</source>
        <translation>Chemin complet et nom du dessin : (BMP SEULEMENT !!)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>The test is full: there is no room for another question.</source>
        <translation>Le test est plein : il n&apos;y a plus de place pour une autre question.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be loaded (%2).

Check the path and choose New Question &gt; Labelling again.</source>
        <translation>L&apos;image « %1 » n&apos;a pas pu être chargée (%2).

Vérifiez le chemin et choisissez à nouveau Nouvelle question &gt; Étiquetage.</translation>
    </message>
</context>
<context>
    <name>LabelForm</name>
    <message>
        <source>Edit Labelling Question</source>
        <translation>Modifier la question d&apos;étiquetage</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Image :</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>D&amp;raw...</source>
        <translation>Dess&amp;iner...</translation>
    </message>
    <message>
        <source>Label texts:</source>
        <translation>Textes des étiquettes :</translation>
    </message>
    <message>
        <source>(This question has no labels.)</source>
        <translation>(Cette question n&apos;a pas d&apos;étiquettes.)</translation>
    </message>
    <message>
        <source>Drag a label&apos;s box, or its anchor (the dot), to move it. With the picture chosen, the arrow keys move the chosen label&apos;s box and Ctrl+arrows its anchor (Shift: ten pixels).</source>
        <translation>Faites glisser la case d&apos;une étiquette, ou son ancre (le point), pour la déplacer. Image sélectionnée, les flèches déplacent la case de l&apos;étiquette choisie et Ctrl+flèches son ancre (Maj : dix pixels).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded (%2).</source>
        <translation>L&apos;image « %1 » ne peut pas être chargée (%2).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be loaded (%2).

Check the path, or choose the picture with Browse.</source>
        <translation>L&apos;image « %1 » n&apos;a pas pu être chargée (%2).

Vérifiez le chemin, ou choisissez l&apos;image avec Parcourir.</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png *.jpg *.jpeg *.gif);;All files (*)</source>
        <translation>Images (*.bmp *.png *.jpg *.jpeg *.gif);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>LabelPlacer</name>
    <message>
        <source>Labelling</source>
        <translation>Étiquetage</translation>
    </message>
    <message>
        <source>The test is full: there is no room for another label. Choose Finished Labelling to keep the labels placed so far.</source>
        <translation>Le test est plein : il n&apos;y a plus de place pour une autre étiquette. Choisissez Étiquetage terminé pour garder les étiquettes déjà placées.</translation>
    </message>
    <message>
        <source>There is no room left in the test for this labelling question (%1 items), so it has not been stored. Its labels stay as they are.</source>
        <translation>Il n&apos;y a plus de place dans le test pour cette question d&apos;étiquetage (%1 éléments) : elle n&apos;a pas été enregistrée. Ses étiquettes restent telles quelles.</translation>
    </message>
</context>
<context>
    <name>LabelRecord</name>
    <message>
        <source>The labelling question has %1 labels; at most 12 can be asked.</source>
        <translation>La question d&apos;étiquetage a %1 étiquettes ; 12 au plus peuvent être demandées.</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>System</source>
        <extracomment>In the list of languages: Quizmo speaks the desktop&apos;s language.</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>The language changes when Quizmo is next started.</source>
        <translation>La langue change au prochain démarrage de Quizmo.</translation>
    </message>
</context>
<context>
    <name>LessonBoardModel</name>
    <message>
        <source>Working</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Handed in</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Desk away</source>
        <translation>Poste absent</translation>
    </message>
    <message>
        <source>Question %1: not answered yet</source>
        <translation>Question %1 : pas encore répondue</translation>
    </message>
    <message>
        <source>Question %1: right</source>
        <translation>Question %1 : juste</translation>
    </message>
    <message>
        <source>Question %1: wrong, %2 of %3 marks</source>
        <translation>Question %1 : fausse, %2 points sur %3</translation>
    </message>
    <message>
        <source>Question %1: wrong</source>
        <translation>Question %1 : fausse</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Question %1 : %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Handed in at the limit</source>
        <translation>Rendu à la limite</translation>
    </message>
    <message>
        <source>Question %1: not asked of this pupil</source>
        <translation>Question %1 : pas posée à cet élève</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>reste %1, en pause</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
</context>
<context>
    <name>LessonCommands</name>
    <message>
        <source>The test cannot be handed out: the picture &quot;%1&quot; of a labelling question cannot be loaded (%2).</source>
        <translation>Le test ne peut pas être distribué : l&apos;image « %1 » d&apos;une question d&apos;étiquetage ne peut pas être chargée (%2).</translation>
    </message>
    <message>
        <source>The test has no questions to hand out.</source>
        <translation>Le test n&apos;a aucune question à distribuer.</translation>
    </message>
    <message>
        <source>Hand Out Test</source>
        <translation>Distribuer le test</translation>
    </message>
    <message>
        <source>A test is handed out through the school&apos;s server, and none is set. In Tools &gt; Settings..., tick &quot;Also send results to a PostgreSQL server&quot; and write the server with a teacher&apos;s login (one the school&apos;s IT person has given the role quizmo_teacher).</source>
        <translation>Un test est distribué par le serveur de l&apos;école, et aucun n&apos;est réglé. Dans Outils &gt; Paramètres..., cochez « Envoyer aussi les résultats à un serveur PostgreSQL » et écrivez le serveur avec un identifiant d&apos;enseignant (un identifiant auquel l&apos;informaticien de l&apos;école a donné le rôle quizmo_teacher).</translation>
    </message>
    <message>
        <source>The test was not handed out: the school&apos;s server cannot be reached.

%1</source>
        <translation>Le test n&apos;a pas été distribué : le serveur de l&apos;école est injoignable.

%1</translation>
    </message>
    <message>
        <source>The login set for the school&apos;s server (%1) may not hand out tests: it is not a teacher&apos;s. In Tools &gt; Settings..., write the server with a teacher&apos;s login (one the school&apos;s IT person has given the role quizmo_teacher).</source>
        <translation>L&apos;identifiant réglé pour le serveur de l&apos;école (%1) ne peut pas distribuer de tests : ce n&apos;est pas celui d&apos;un enseignant. Dans Outils &gt; Paramètres..., écrivez le serveur avec un identifiant d&apos;enseignant (un identifiant auquel l&apos;informaticien de l&apos;école a donné le rôle quizmo_teacher).</translation>
    </message>
    <message>
        <source>The test was not handed out.

%1</source>
        <translation>Le test n&apos;a pas été distribué.

%1</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <source>Lessons are kept on the school&apos;s server, and none is set. In Tools &gt; Settings..., tick &quot;Also send results to a PostgreSQL server&quot; and write the server with a teacher&apos;s login.</source>
        <translation>Les leçons sont gardées sur le serveur de l&apos;école, et aucun n&apos;est indiqué. Dans Outils &gt; Paramètres..., cochez « Envoyer aussi les résultats à un serveur PostgreSQL » et indiquez le serveur avec l&apos;identifiant d&apos;un enseignant.</translation>
    </message>
    <message>
        <source>The lessons could not be read from the school&apos;s server.

%1</source>
        <translation>Les leçons n&apos;ont pas pu être lues sur le serveur de l&apos;école.

%1</translation>
    </message>
</context>
<context>
    <name>LessonDesk</name>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>You were taking &quot;%1&quot; as %2 when Quizmo stopped. Go on at question %3?</source>
        <translation>Vous faisiez « %1 » en tant que %2 quand Quizmo s&apos;est arrêté. Continuer à la question %3 ?</translation>
    </message>
    <message>
        <source>&amp;Go On</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Plus &amp;tard</translation>
    </message>
    <message>
        <source>%1 has handed out &quot;%2&quot;. Take it now?</source>
        <translation>%1 a distribué « %2 ». Le faire maintenant ?</translation>
    </message>
    <message>
        <source>&amp;Take It</source>
        <translation>&amp;Le faire</translation>
    </message>
    <message>
        <source>Join Lesson</source>
        <translation>Rejoindre une leçon</translation>
    </message>
    <message>
        <source>Lessons come through the school&apos;s server to the desks of a class or room. Set the server and this desk&apos;s class or room in Tools &gt; Settings...</source>
        <translation>Les leçons arrivent par le serveur de l&apos;école sur les postes d&apos;une classe ou d&apos;une salle. Indiquez le serveur et la classe ou la salle de ce poste dans Outils &gt; Paramètres...</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be joined now: %2</source>
        <translation>Impossible de rejoindre la leçon « %1 » pour le moment : %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be reached now: %2</source>
        <translation>La leçon « %1 » est inaccessible pour le moment : %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be taken up again: %2</source>
        <translation>La leçon « %1 » ne peut pas être reprise : %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has been closed.</source>
        <translation>La leçon « %1 » a été fermée.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be put up on this desk: %2</source>
        <translation>La leçon « %1 » ne peut pas être affichée sur ce poste : %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be joined: %2</source>
        <translation>Impossible de rejoindre la leçon « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>LessonServer</name>
    <message>
        <source>The server (%1) cannot run lessons now: %2</source>
        <translation>Le serveur (%1) ne peut pas mener de leçons pour le moment : %2</translation>
    </message>
    <message>
        <source>The login %1 may not do this on the server (%2).</source>
        <translation>L&apos;identifiant %1 ne peut pas faire cela sur le serveur (%2).</translation>
    </message>
    <message>
        <source>Its answer could not be read.</source>
        <translation>Sa réponse n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>LessonSession</name>
    <message>
        <source>Answers marked by the school&apos;s server: %1. Answers kept on this desk until the server is back: %2.</source>
        <translation>Réponses corrigées par le serveur de l&apos;école : %1. Réponses conservées sur ce poste jusqu&apos;au retour du serveur : %2.</translation>
    </message>
    <message>
        <source>The teacher has paused the lesson.</source>
        <translation>L&apos;enseignant a mis la leçon en pause.</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant : %1</translation>
    </message>
    <message>
        <source>Answer kept</source>
        <translation>Réponse conservée</translation>
    </message>
    <message>
        <source>Your answers are handed in.</source>
        <translation>Vos réponses sont rendues.</translation>
    </message>
    <message>
        <source>The time was up.</source>
        <translation>Le temps était écoulé.</translation>
    </message>
    <message>
        <source>The teacher has closed the lesson.</source>
        <translation>L&apos;enseignant a fermé la leçon.</translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>Lesson</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>Class or room: %1</source>
        <translation>Classe ou salle : %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>&amp;Close Lesson</source>
        <translation>&amp;Clore la séance</translation>
    </message>
    <message>
        <source>Closing the lesson...</source>
        <translation>Clôture de la séance...</translation>
    </message>
    <message>
        <source>The lesson is open: the desks of this class or room can take it.</source>
        <translation>La séance est ouverte : les postes de cette classe ou de cette salle peuvent la passer.</translation>
    </message>
    <message>
        <source>The lesson is closed.</source>
        <translation>La séance est close.</translation>
    </message>
    <message>
        <source>Joined: %1. Finished: %2.</source>
        <translation>Inscrits : %1. Terminé : %2.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. The table shows what it said last.</source>
        <translation>Le serveur de l&apos;école est injoignable. Le tableau montre ce qu&apos;il a dit en dernier.</translation>
    </message>
    <message>
        <source>The pupils could not be read from the school&apos;s server: %1 The table shows what it said last.</source>
        <translation>Les élèves n&apos;ont pas pu être lus sur le serveur de l&apos;école : %1 Le tableau montre ce qu&apos;il a dit en dernier.</translation>
    </message>
    <message>
        <source>Close Lesson</source>
        <translation>Clore la séance</translation>
    </message>
    <message>
        <source>Close the lesson &quot;%1&quot;? Desks still working hand in what they have answered, and no more answers are taken.</source>
        <translation>Clore la séance « %1 » ? Les postes qui travaillent encore rendent ce qu&apos;ils ont répondu, et plus aucune réponse n&apos;est acceptée.</translation>
    </message>
    <message>
        <source>The lesson could not be closed: %1

It is still open.</source>
        <translation>La séance n&apos;a pas pu être close : %1

Elle est toujours ouverte.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; is still open. Close it now, so that the desks still working hand in what they have answered, or keep it running for the desks without this window?</source>
        <translation>La séance « %1 » est toujours ouverte. La clore maintenant, pour que les postes qui travaillent encore rendent ce qu&apos;ils ont répondu, ou la laisser continuer pour les postes sans cette fenêtre ?</translation>
    </message>
    <message>
        <source>Close the &amp;Lesson</source>
        <translation>&amp;Clore la séance</translation>
    </message>
    <message>
        <source>&amp;Keep It Running</source>
        <translation>&amp;Laisser continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Choisi</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>none answered</source>
        <translation>aucune réponse</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 sur %2 (%3 %)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>none chosen: %1</source>
        <translation>aucun choix : %1</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>Tout mettre en &amp;pause</translation>
    </message>
    <message>
        <source>+5 Minutes for This P&amp;upil</source>
        <translation>+5 minutes pour cet é&amp;lève</translation>
    </message>
    <message>
        <source>+5 Minutes for &amp;Everyone</source>
        <translation>+5 minutes pour &amp;tous</translation>
    </message>
    <message>
        <source>Print Pupil&apos;s &amp;Test...</source>
        <translation>&amp;Imprimer le test de l&apos;élève...</translation>
    </message>
    <message>
        <source>Class &amp;Results</source>
        <translation>Résultats de la cla&amp;sse</translation>
    </message>
    <message>
        <source>The lesson is paused: no desk can answer and the clocks stand until you resume it.</source>
        <translation>La séance est en pause : aucun poste ne peut répondre et les horloges sont arrêtées jusqu&apos;à ce que vous la repreniez.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>The lesson could not be paused: %1</source>
        <translation>La séance n&apos;a pas pu être mise en pause : %1</translation>
    </message>
    <message>
        <source>The lesson could not be resumed: %1</source>
        <translation>La séance n&apos;a pas pu reprendre : %1</translation>
    </message>
    <message>
        <source>The extra time could not be given: %1</source>
        <translation>Le temps supplémentaire n&apos;a pas pu être accordé : %1</translation>
    </message>
    <message>
        <source>Print Pupil&apos;s Test</source>
        <translation>Imprimer le test de l&apos;élève</translation>
    </message>
    <message>
        <source>The pupil&apos;s test could not be read from the school&apos;s server: %1</source>
        <translation>Le test de l&apos;élève n&apos;a pas pu être lu sur le serveur de l&apos;école : %1</translation>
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
        <translation>Leçons</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Class or room</source>
        <translation>Classe ou salle</translation>
    </message>
    <message>
        <source>Handed out</source>
        <translation>Distribuée</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermée</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouverte</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
</context>
<context>
    <name>LoadTestDialog</name>
    <message>
        <source>Load Test</source>
        <translation>Charger un test</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No test is selected.

Choose a test from the list, then press OK.</source>
        <translation>Aucun test n&apos;est sélectionné.

Choisissez un test dans la liste, puis appuyez sur OK.</translation>
    </message>
    <message>
        <source>Quizmo could not read the test &quot;%1&quot;.

%2</source>
        <translation>Quizmo n&apos;a pas pu lire le test « %1 ».

%2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Direct Question</source>
        <translation>Question directe</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Choix multiple</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Étiquetage</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Save Test</source>
        <translation>Enregistrer le test</translation>
    </message>
    <message>
        <source>A test named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Un test nommé « %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The test has been changed on disk since it was opened. Overwrite it?</source>
        <translation>Le test a été modifié sur le disque depuis son ouverture. L&apos;écraser ?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Écraser</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Quizmo could not save the test as &quot;%1&quot;.

%2

The test is still in memory, and any file of that name is as it was.</source>
        <translation>Quizmo n&apos;a pas pu enregistrer le test sous « %1 ».

%2

Le test est toujours en mémoire, et tout fichier de ce nom est inchangé.</translation>
    </message>
    <message>
        <source>Load Test</source>
        <translation>Charger un test</translation>
    </message>
    <message>
        <source>Quizmo could not read the test &quot;%1&quot;.

%2</source>
        <translation>Quizmo n&apos;a pas pu lire le test « %1 ».

%2</translation>
    </message>
    <message>
        <source>Quizmo</source>
        <translation>Quizmo</translation>
    </message>
    <message>
        <source>Save changes to the test?</source>
        <translation>Enregistrer les modifications du test ?</translation>
    </message>
    <message>
        <source>Quizmo found unsaved work from %1. Restore it?</source>
        <translation>Quizmo a trouvé un travail non enregistré du %1. Le restaurer ?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>Quizmo - New Test</source>
        <translation>Quizmo - Nouveau test</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Nouvelle question</translation>
    </message>
    <message>
        <source>&amp;Direct Question</source>
        <translation>Question &amp;directe</translation>
    </message>
    <message>
        <source>&amp;Multiple Choice</source>
        <translation>&amp;Choix multiple</translation>
    </message>
    <message>
        <source>&amp;Labelling</source>
        <translation>É&amp;tiquetage</translation>
    </message>
    <message>
        <source>&amp;Run Test</source>
        <translation>&amp;Lancer le test</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Edit Questions...</source>
        <translation>&amp;Modifier les questions...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>&amp;Review Last Run...</source>
        <translation>Re&amp;voir la dernière passation...</translation>
    </message>
    <message>
        <source>Re&amp;sults...</source>
        <translation>Ré&amp;sultats...</translation>
    </message>
    <message>
        <source>Finished &amp;Labelling</source>
        <translation>&amp;Étiquetage terminé</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>&amp;Arrêter le test</translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation>Test plein</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.

This question has not been added. The questions already in the test are kept.</source>
        <translation>Le test est plein : il n&apos;y a plus de place pour une autre question.

Cette question n&apos;a pas été ajoutée. Les questions déjà dans le test sont conservées.</translation>
    </message>
    <message>
        <source>&amp;Open Test...</source>
        <translation>&amp;Ouvrir un test...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Tests</source>
        <translation>Tests &amp;récents</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>P&amp;aramètres...</translation>
    </message>
    <message>
        <source>&amp;About Quizmo</source>
        <translation>À propos &amp;de Quizmo</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Ouvrir un test</translation>
    </message>
    <message>
        <source>Tests (*.tst)</source>
        <translation>Tests (*.tst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Recent Tests</source>
        <translation>Tests récents</translation>
    </message>
    <message>
        <source>The test &quot;%1&quot; is no longer there, so it has been taken off the list.</source>
        <translation>Le test « %1 » n&apos;existe plus ; il a été retiré de la liste.</translation>
    </message>
    <message>
        <source>About Quizmo</source>
        <translation>À propos de Quizmo</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quizmo %1&lt;/h3&gt;&lt;p&gt;Make short tests of direct, multiple-choice and labelling questions, and take them.&lt;/p&gt;&lt;p&gt;Built with Qt %2 (running on Qt %3).&lt;/p&gt;&lt;p&gt;Quizmo is free software under the GNU General Public License, version 3 or any later version.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quizmo %1&lt;/h3&gt;&lt;p&gt;Créer de courts tests de questions directes, à choix multiples et d&apos;étiquetage, et les faire passer.&lt;/p&gt;&lt;p&gt;Compilé avec Qt %2 (fonctionne avec Qt %3).&lt;/p&gt;&lt;p&gt;Quizmo est un logiciel libre sous licence publique générale GNU, version 3 ou toute version ultérieure.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Class Results...</source>
        <translation>Résultats de la &amp;classe...</translation>
    </message>
    <message>
        <source>Quizmo cannot keep a copy of the unsaved work against a crash: %1

The work itself is safe in the window until Quizmo is closed; save the test to keep it.</source>
        <translation>Quizmo ne peut pas garder une copie du travail non enregistré en cas de plantage : %1

Le travail lui-même reste en sécurité dans la fenêtre jusqu’à la fermeture de Quizmo ; enregistrez le test pour le garder.</translation>
    </message>
    <message>
        <source>&amp;Hand Out Test...</source>
        <translation>Dis&amp;tribuer le test...</translation>
    </message>
    <message>
        <source>&amp;Join Lesson...</source>
        <translation>Re&amp;joindre une leçon...</translation>
    </message>
    <message>
        <source>&amp;Lessons...</source>
        <translation>&amp;Leçons...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key, which must differ from those of Discard and Cancel.</extracomment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key.</extracomment>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <source>an answer&apos;s grade %1 is no grade from -100 to 100</source>
        <translation>la note %1 d&apos;une réponse n&apos;est pas une note de -100 à 100</translation>
    </message>
    <message>
        <source>a picture in its text is left out</source>
        <translation>une image dans son texte est laissée de côté</translation>
    </message>
    <message>
        <source>a multiple-answer question (more than one choice may be chosen)</source>
        <translation>une question à réponses multiples (plusieurs choix peuvent être choisis)</translation>
    </message>
    <message>
        <source>a picture in a choice is left out</source>
        <translation>une image dans un choix est laissée de côté</translation>
    </message>
    <message>
        <source>neither true nor false is worth full marks</source>
        <translation>ni vrai ni faux ne vaut tous les points</translation>
    </message>
    <message>
        <source>a labelling question without a picture</source>
        <translation>une question d&apos;étiquetage sans image</translation>
    </message>
    <message>
        <source>its picture cannot be read from the file</source>
        <translation>son image ne peut pas être lue dans le fichier</translation>
    </message>
    <message>
        <source>a labelling question without places for labels</source>
        <translation>une question d&apos;étiquetage sans emplacements pour les étiquettes</translation>
    </message>
    <message>
        <source>%1 places for labels; a labelling question holds at most 12</source>
        <translation>%1 emplacements pour étiquettes ; une question d&apos;étiquetage en a au plus 12</translation>
    </message>
    <message>
        <source>its question text is not kept (a labelling question shows its picture alone)</source>
        <translation>son texte de question n&apos;est pas gardé (une question d&apos;étiquetage montre son image seule)</translation>
    </message>
    <message>
        <source>a drop zone takes an item the question does not have</source>
        <translation>une zone de dépôt prend un élément que la question n&apos;a pas</translation>
    </message>
    <message>
        <source>the items dragged onto its picture are pictures, which cannot be typed as labels</source>
        <translation>les éléments glissés sur son image sont des images, qui ne peuvent pas être saisies comme étiquettes</translation>
    </message>
    <message>
        <source>a drop zone&apos;s place cannot be read</source>
        <translation>l&apos;emplacement d&apos;une zone de dépôt ne peut pas être lu</translation>
    </message>
    <message>
        <source>a place takes a marker the question does not have</source>
        <translation>un emplacement prend un marqueur que la question n&apos;a pas</translation>
    </message>
    <message>
        <source>a marker&apos;s place cannot be read</source>
        <translation>l&apos;emplacement d&apos;un marqueur ne peut pas être lu</translation>
    </message>
    <message>
        <source>markers with no place are left out: %1</source>
        <translation>les marqueurs sans emplacement sont laissés de côté : %1</translation>
    </message>
    <message>
        <source>a description, with nothing to answer</source>
        <translation>une description, sans rien à répondre</translation>
    </message>
    <message>
        <source>an essay question, which a person must mark</source>
        <translation>une question de composition, qu&apos;une personne doit corriger</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>une question numérique</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>une question d&apos;appariement</translation>
    </message>
    <message>
        <source>an embedded answers (cloze) question</source>
        <translation>une question à réponses intégrées (cloze)</translation>
    </message>
    <message>
        <source>a question of type %1, which a test cannot hold</source>
        <translation>une question de type %1, qu&apos;un test ne peut pas contenir</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>question %1</translation>
    </message>
    <message>
        <source>The file is not well-formed XML: line %1, column %2: %3</source>
        <translation>Le fichier n&apos;est pas du XML bien formé : ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>The file holds no XML element.</source>
        <translation>Le fichier ne contient aucun élément XML.</translation>
    </message>
    <message>
        <source>The file is no Moodle XML question file: its outer element is &lt;%1&gt;, not &lt;quiz&gt;.</source>
        <translation>Le fichier n&apos;est pas un fichier de questions Moodle XML : son élément extérieur est &lt;%1&gt;, et non &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>no choice is marked right, and Moodle needs one worth full marks</source>
        <translation>aucun choix n&apos;est marqué juste, et Moodle en demande un qui vaut tous les points</translation>
    </message>
    <message>
        <source>a multiple-choice question with one choice; Moodle asks for at least two when it is edited there</source>
        <translation>une question à choix multiple avec un seul choix ; Moodle en demande au moins deux quand on la modifie</translation>
    </message>
    <message>
        <source>a labelling question without a picture, which Moodle&apos;s labelling questions are built on</source>
        <translation>une question d&apos;étiquetage sans image, alors que les questions d&apos;étiquetage de Moodle reposent sur une image</translation>
    </message>
    <message>
        <source>its picture %1 cannot be read</source>
        <translation>son image %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>label %1 has no text, which Moodle cannot offer to drag; left out</source>
        <translation>l&apos;étiquette %1 n&apos;a pas de texte, que Moodle ne peut pas proposer à glisser ; laissée de côté</translation>
    </message>
    <message>
        <source>a labelling question without labels to drag</source>
        <translation>une question d&apos;étiquetage sans étiquettes à glisser</translation>
    </message>
    <message>
        <source>its picture is %1 × %2 pixels; Moodle shrinks pictures larger than %3 × %4, and the labels&apos; places then no longer match it</source>
        <translation>son image fait %1 × %2 pixels ; Moodle réduit les images plus grandes que %3 × %4, et les emplacements des étiquettes ne correspondent alors plus</translation>
    </message>
    <message>
        <source>characters that XML cannot hold are written as �</source>
        <translation>les caractères que XML ne peut pas contenir sont écrits �</translation>
    </message>
    <message>
        <source>its picture is no BMP, PNG, JPEG or GIF picture</source>
        <translation>son image n&apos;est pas une image BMP, PNG, JPEG ou GIF</translation>
    </message>
    <message>
        <source>The file is not well-formed XML: line %1, column %2: the bytes there are not UTF-8.</source>
        <translation>Le fichier n&apos;est pas du XML bien formé : ligne %1, colonne %2 : les octets à cet endroit ne sont pas en UTF-8.</translation>
    </message>
    <message>
        <source>its text had content that was left out: a reference to an outside entity, which Quizmo does not read</source>
        <translation>son texte contenait un élément laissé de côté : une référence à une entité externe, que Quizmo ne lit pas</translation>
    </message>
    <message>
        <source>The file is not read: its document type declares an entity that holds markup, which no question file has.</source>
        <translation>Le fichier n&apos;est pas lu : son type de document déclare une entité qui contient du balisage, ce qu&apos;aucun fichier de questions ne contient.</translation>
    </message>
    <message>
        <source>The file is not read: its references to the entities it declares could come to more than %1 million characters, which no question file has.</source>
        <translation>Le fichier n&apos;est pas lu : ses références aux entités qu&apos;il déclare pourraient atteindre plus de %1 millions de caractères, ce qu&apos;aucun fichier de questions ne contient.</translation>
    </message>
    <message>
        <source>The file is not read: the element on line %1 has more than %2 attributes, which no question file has.</source>
        <translation>Le fichier n&apos;est pas lu : l&apos;élément de la ligne %1 a plus de %2 attributs, ce qu&apos;aucun fichier de questions n&apos;a.</translation>
    </message>
</context>
<context>
    <name>PercentChartView</name>
    <message>
        <source>%1: percentage over time</source>
        <translation>%1 : pourcentage au fil du temps</translation>
    </message>
    <message>
        <source>MM-dd </source>
        <extracomment>The day and month before a time on the chart&apos;s axis (a QDateTime format, with a space after it): &quot;dd.MM. &quot; in German.</extracomment>
        <translation>dd/MM </translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>A date on the chart&apos;s axis (a QDateTime format).</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>too large to show (%1 × %2 pixels)</source>
        <translation>trop grande pour être affichée (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>damaged, or of a kind Quizmo cannot show</source>
        <translation>endommagée, ou d&apos;un type que Quizmo ne peut pas afficher</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>illisible (%1)</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>New Test</source>
        <translation>Nouveau test</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimer %1</translation>
    </message>
    <message>
        <source>Test sheet</source>
        <translation>Feuille de test</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Feuille :</translation>
    </message>
    <message>
        <source>%1 - answer key</source>
        <translation>%1 - corrigé</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Printing stopped: %1.</source>
        <translation>Impression arrêtée : %1.</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>The file is neither Moodle XML (ending in .xml) nor GIFT (ending in .gift or .txt).</source>
        <translation>Le fichier n&apos;est ni du Moodle XML (extension .xml) ni du GIFT (extension .gift ou .txt).</translation>
    </message>
    <message>
        <source>It would take %1 bytes as a file, and Quizmo imports files of %2 bytes at the most.</source>
        <translation>Le fichier ferait %1 octets, et Quizmo importe des fichiers de %2 octets au plus.</translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <source>The direct question is cut short by the end of the test.</source>
        <translation>La question directe est coupée par la fin du test.</translation>
    </message>
    <message>
        <source>The multiple-choice question is cut short by the end of the test.</source>
        <translation>La question à choix multiple est coupée par la fin du test.</translation>
    </message>
    <message>
        <source>The labelling question is cut short by the end of the test.</source>
        <translation>La question d&apos;étiquetage est coupée par la fin du test.</translation>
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
        <translation>Zone de la question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Étiquette %1</translation>
    </message>
</context>
<context>
    <name>QuestionsModel</name>
    <message>
        <source>Direct question</source>
        <translation>Question directe</translation>
    </message>
    <message>
        <source>Multiple-choice question</source>
        <translation>Question à choix multiple</translation>
    </message>
    <message>
        <source>Labelling question</source>
        <translation>Question d&apos;étiquetage</translation>
    </message>
    <message>
        <source>Unreadable record</source>
        <translation>Enregistrement illisible</translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(pas d&apos;image)</translation>
    </message>
    <message>
        <source>(no choice marked right)</source>
        <translation>(aucun choix marqué juste)</translation>
    </message>
    <message>
        <source>Text between questions: %1</source>
        <translation>Texte entre les questions : %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>QuestionsWindow</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Make a new question after the one chosen</source>
        <translation>Créer une nouvelle question après celle choisie</translation>
    </message>
    <message>
        <source>&amp;Direct Question...</source>
        <translation>Question &amp;directe...</translation>
    </message>
    <message>
        <source>&amp;Multiple Choice...</source>
        <translation>&amp;Choix multiple...</translation>
    </message>
    <message>
        <source>&amp;Labelling (placed on the main window)</source>
        <translation>É&amp;tiquetage (placé dans la fenêtre principale)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Change the question (Enter)</source>
        <translation>Modifier la question (Entrée)</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;pliquer</translation>
    </message>
    <message>
        <source>Copy the question (Ctrl+D)</source>
        <translation>Copier la question (Ctrl+D)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the question (Delete)</source>
        <translation>Supprimer la question (Suppr)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>M&amp;onter</translation>
    </message>
    <message>
        <source>Move the question up (Ctrl+Up)</source>
        <translation>Monter la question (Ctrl+Haut)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Desc&amp;endre</translation>
    </message>
    <message>
        <source>Move the question down (Ctrl+Down)</source>
        <translation>Descendre la question (Ctrl+Bas)</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Undo the last change (Ctrl+Z)</source>
        <translation>Annuler la dernière modification (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo what was undone (Ctrl+Y)</source>
        <translation>Rétablir ce qui a été annulé (Ctrl+Y)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the window, keeping the changes (Esc)</source>
        <translation>Fermer la fenêtre en gardant les modifications (Échap)</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 marks possible; %2 of the test&apos;s %3 items used.</source>
        <translation> ; %1 points possibles ; %2 des %3 éléments du test utilisés.</translation>
    </message>
    <message>
        <source>An unreadable record cannot be edited; it can be deleted or moved.</source>
        <translation>Un enregistrement illisible ne peut pas être modifié ; il peut être supprimé ou déplacé.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message>
        <source>Results History</source>
        <translation>Historique des résultats</translation>
    </message>
    <message>
        <source>The results history &quot;%1&quot; was damaged. It has been kept as &quot;%2&quot;, and a new history was started.</source>
        <translation>L&apos;historique des résultats « %1 » était endommagé. Il a été gardé sous « %2 », et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>Quizmo could not store this run in the results history &quot;%1&quot;.

%2

The run is kept in memory and goes into the history with the next run that ends once the history can be written; runs not stored by the time Quizmo is closed are lost.</source>
        <translation>Quizmo n&apos;a pas pu enregistrer cette passation dans l&apos;historique des résultats « %1 ».

%2

La passation est gardée en mémoire et entrera dans l&apos;historique avec la prochaine passation terminée une fois l&apos;historique accessible en écriture ; les passations non enregistrées à la fermeture de Quizmo sont perdues.</translation>
    </message>
    <message>
        <source>Quizmo could not read the results history &quot;%1&quot;.

%2</source>
        <translation>Quizmo n&apos;a pas pu lire l&apos;historique des résultats « %1 ».

%2</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ton nom :</translation>
    </message>
    <message>
        <source>The results history cannot be read to count the runs waiting for the school&apos;s server: %1</source>
        <translation>L&apos;historique des résultats ne peut pas être lu pour compter les passages en attente du serveur de l&apos;école : %1</translation>
    </message>
    <message>
        <source>Every run has been sent to the school&apos;s server.</source>
        <translation>Tous les passages ont été envoyés au serveur de l&apos;école.</translation>
    </message>
    <message>
        <source>1 run is waiting to be sent to the school&apos;s server.</source>
        <translation>1 passage attend d&apos;être envoyé au serveur de l&apos;école.</translation>
    </message>
    <message>
        <source>%1 runs are waiting to be sent to the school&apos;s server.</source>
        <translation>%1 passages attendent d&apos;être envoyés au serveur de l&apos;école.</translation>
    </message>
    <message>
        <source>No server is set.</source>
        <translation>Aucun serveur n&apos;est réglé.</translation>
    </message>
    <message>
        <source>The last try failed: %1</source>
        <translation>La dernière tentative a échoué : %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Quizmo could not write to the results history &quot;%1&quot;.

%2</source>
        <translation>Quizmo n&apos;a pas pu écrire dans l&apos;historique des résultats « %1 ».

%2</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) refused by the server, kept on this desk:</source>
        <translation>
            <numerusform>%n passage refusé par le serveur, gardé sur ce poste :</numerusform>
            <numerusform>%n passages refusés par le serveur, gardés sur ce poste :</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %2, %3: %4</source>
        <translation>%1 par %2, %3 : %4</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>It was written by a newer version of Quizmo (schema %1), which this one cannot write to.</source>
        <translation>Il a été écrit par une version plus récente de Quizmo (schéma %1), dans laquelle celle-ci ne peut pas écrire.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; cannot be made.</source>
        <translation>Son dossier « %1 » ne peut pas être créé.</translation>
    </message>
    <message>
        <source>It is damaged, and it could not be renamed to &quot;%1&quot;.</source>
        <translation>Il est endommagé, et il n&apos;a pas pu être renommé en « %1 ».</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The disk could not be written or read; it may be full, or taken away.</source>
        <translation>Le disque n&apos;a pas pu être écrit ou lu ; il est peut-être plein, ou a été retiré.</translation>
    </message>
    <message>
        <source>The history can be read but not written (it is read-only).</source>
        <translation>L&apos;historique peut être lu mais pas écrit (il est en lecture seule).</translation>
    </message>
    <message>
        <source>The file cannot be opened or made: check that its folder exists and that you may write there.</source>
        <translation>Le fichier ne peut être ni ouvert ni créé : vérifiez que son dossier existe et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <source>Another program is using the history; try again in a moment.</source>
        <translation>Un autre programme utilise l&apos;historique ; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The file is damaged, or is no results history.</source>
        <translation>Le fichier est endommagé, ou ce n&apos;est pas un historique de résultats.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Test :</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Le graphique ne peut pas être affiché : %1</translation>
    </message>
    <message>
        <source>Answers of the chosen run:</source>
        <translation>Réponses de la passation choisie :</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Tous les tests</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>jamais enregistré</translation>
    </message>
    <message>
        <source>The answers cannot be read: %1</source>
        <translation>Les réponses ne peuvent pas être lues : %1</translation>
    </message>
    <message>
        <source>Answers of the run of %1:</source>
        <translation>Réponses de la passation du %1 :</translation>
    </message>
    <message>
        <source>Choose a run to see its test&apos;s percentages over time</source>
        <translation>Choisissez une passation pour voir les pourcentages de son test au fil du temps</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Possible</source>
        <translation>Possible</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Quizmo could not write &quot;%1&quot;.

%2</source>
        <translation>Quizmo n&apos;a pas pu écrire « %1 ».

%2</translation>
    </message>
    <message>
        <source>The results history is shown as it is but cannot be written: %1</source>
        <translation>L&apos;historique des résultats est affiché tel quel, mais ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>Send &amp;Now</source>
        <translation>Envoyer &amp;maintenant</translation>
    </message>
    <message>
        <source>&amp;Keep on This Desk Only</source>
        <translation>&amp;Garder sur ce poste seulement</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>&amp;Retry Missed Questions</source>
        <translation>&amp;Refaire les questions manquées</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>The run finished: %1 asked.</source>
        <translation>La passation est terminée : %1 au total.</translation>
    </message>
    <message>
        <source>The run was stopped after %1.</source>
        <translation>La passation a été arrêtée après %1.</translation>
    </message>
    <message>
        <source>Run the questions not fully right once more</source>
        <translation>Reposer les questions qui n&apos;étaient pas tout à fait justes</translation>
    </message>
    <message>
        <source>Every question asked was right</source>
        <translation>Toutes les questions posées étaient justes</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Élève : %1</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <extracomment>A stored run in Review&apos;s list: its date and its percentage.</extracomment>
        <translation>%1 : %2 %</translation>
    </message>
</context>
<context>
    <name>RunEngine</name>
    <message>
        <source>A mark would have taken the score past 32767, the most it can hold.</source>
        <translation>Une note aurait porté le score au-delà de 32767, le maximum qu&apos;il peut contenir.</translation>
    </message>
</context>
<context>
    <name>RunTableModel</name>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>How the Results window writes a run&apos;s date and time (a QDateTime format: yyyy year, MM month, dd day, HH:mm:ss the time), as the language writes them.</extracomment>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Retry, finished</source>
        <translation>Reprise, terminée</translation>
    </message>
    <message>
        <source>Retry, stopped</source>
        <translation>Reprise, arrêtée</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Possible</source>
        <translation>Possible</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal point of the percentages in the list of runs: &quot;,&quot; where a language writes 66,66667.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
</context>
<context>
    <name>RunView</name>
    <message>
        <source>The picture &quot;%1&quot; of a labelling question cannot be loaded.</source>
        <translation>L&apos;image « %1 » d&apos;une question d&apos;étiquetage ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>

The test ends here.</source>
        <translation>

Le test s&apos;arrête ici.</translation>
    </message>
    <message>
        <source>MARKS!!</source>
        <extracomment>The summary&apos;s caption at the end of a run, shouted as the program always has.</extracomment>
        <translation>POINTS !!</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>

The lesson ends here.</source>
        <translation>

La leçon s&apos;arrête ici.</translation>
    </message>
    <message>
        <source>Kept: it is marked when the server is back</source>
        <translation>Conservée : elle sera corrigée au retour du serveur</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>The name cannot be a file name.</source>
        <translation>Ce nom ne peut pas être un nom de fichier.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1.</source>
        <translation>Le fichier ne peut pas être ouvert : %1.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is larger than Quizmo reads (%1 bytes at the most).</source>
        <translation>Le fichier est plus grand que ce que Quizmo lit (%1 octets au plus).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>The file cannot be created: %1.</source>
        <translation>Le fichier ne peut pas être créé : %1.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>Le fichier ne peut pas être écrit : %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Enter your Title here:</source>
        <translation>Saisissez votre titre ici :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; cannot be used: a title may not hold &quot;/&quot;, since the test is saved in the current folder, %2.</source>
        <translation>Le titre &quot;%1&quot; ne peut pas être utilisé : un titre ne peut pas contenir &quot;/&quot;, car le test est enregistré dans le dossier courant, %2.</translation>
    </message>
</context>
<context>
    <name>SchoolLock</name>
    <message>
        <source>Set by the school.</source>
        <translation>Fixé par l&apos;école.</translation>
    </message>
</context>
<context>
    <name>ServerStore</name>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (on Debian: libqt6sql6-psql).</source>
        <translation>Le pilote PostgreSQL de Qt n&apos;est pas installé (sous Debian : libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>Quizmo cannot connect to the server (%1): %2</source>
        <translation>Quizmo ne peut pas se connecter au serveur (%1) : %2</translation>
    </message>
    <message>
        <source>The server (%1) cannot take results: %2</source>
        <translation>Le serveur (%1) ne peut pas recevoir de résultats : %2</translation>
    </message>
    <message>
        <source>The server (%1) cannot be read: %2</source>
        <translation>Le serveur (%1) ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>There is no such host.</source>
        <translation>Cet hôte n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The host refused the connection: no PostgreSQL server is listening there.</source>
        <translation>L&apos;hôte a refusé la connexion : aucun serveur PostgreSQL n&apos;y écoute.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The password is wrong (it comes from ~/.pgpass or a service file).</source>
        <translation>Le mot de passe est faux (il vient de ~/.pgpass ou d&apos;un fichier de service).</translation>
    </message>
    <message>
        <source>No password was found for this login in ~/.pgpass (or a service file).</source>
        <translation>Aucun mot de passe n&apos;a été trouvé pour cet identifiant dans ~/.pgpass (ou un fichier de service).</translation>
    </message>
    <message>
        <source>The server has no such login.</source>
        <translation>Le serveur ne connaît pas cet identifiant.</translation>
    </message>
    <message>
        <source>The server has no such database.</source>
        <translation>Le serveur n&apos;a pas cette base de données.</translation>
    </message>
    <message>
        <source>The server does not let this desk in (its pg_hba.conf).</source>
        <translation>Le serveur ne laisse pas entrer ce poste (son pg_hba.conf).</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>La connexion a échoué.</translation>
    </message>
    <message>
        <source>It holds a password, which Quizmo never takes from there: the password goes in ~/.pgpass.</source>
        <translation>Elle contient un mot de passe, que Quizmo n&apos;y prend jamais : le mot de passe va dans ~/.pgpass.</translation>
    </message>
    <message>
        <source>Quizmo is ending: the server is no longer waited for.</source>
        <translation>Quizmo se termine : le serveur n&apos;est plus attendu.</translation>
    </message>
    <message>
        <source>The server&apos;s connection string cannot be used: %1</source>
        <translation>La chaîne de connexion du serveur est inutilisable : %1</translation>
    </message>
    <message>
        <source>Its Quizmo tables could not be made here: %1</source>
        <translation>Ses tables Quizmo n&apos;ont pas pu être créées ici : %1</translation>
    </message>
    <message>
        <source>It has no Quizmo tables. Run data/postgresql/setup.sql on it.</source>
        <translation>Il n&apos;a pas de tables Quizmo. Exécutez-y data/postgresql/setup.sql.</translation>
    </message>
    <message>
        <source>Its Quizmo tables are of an older Quizmo (schema %1). Run data/postgresql/setup.sql of this Quizmo on it.</source>
        <translation>Ses tables Quizmo viennent d&apos;un Quizmo plus ancien (schéma %1). Exécutez-y data/postgresql/setup.sql de ce Quizmo.</translation>
    </message>
    <message>
        <source>The login %1 may not store runs on the server (%2): runs taken here are kept on this desk only. (A teacher&apos;s login reads the class&apos;s runs; a desk&apos;s login stores them.)</source>
        <translation>L&apos;identifiant %1 ne peut pas enregistrer de passages sur le serveur (%2) : les passages faits ici restent sur ce poste seulement. (Un identifiant d&apos;enseignant lit les passages de la classe ; un identifiant de poste les enregistre.)</translation>
    </message>
    <message>
        <source>Its Quizmo tables are of another version than this Quizmo&apos;s.</source>
        <translation>Ses tables Quizmo sont d&apos;une autre version que celle de ce Quizmo.</translation>
    </message>
    <message>
        <source>It did not answer in time (another session holds what it needs, or it is overloaded).</source>
        <translation>Il n&apos;a pas répondu à temps (une autre session tient ce dont il a besoin, ou il est surchargé).</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Ask for the pupil&apos;s name before each run</source>
        <translation>&amp;Demander le nom de l&apos;élève avant chaque passage</translation>
    </message>
    <message>
        <source>Also send results to a &amp;PostgreSQL server</source>
        <translation>Envoyer aussi les résultats à un serveur &amp;PostgreSQL</translation>
    </message>
    <message>
        <source>A libpq connection string, &quot;host=... port=... dbname=... user=...&quot; or &quot;postgresql://user@host:port/dbname&quot;. The password comes from ~/.pgpass (or a service file), never from Quizmo.</source>
        <translation>Une chaîne de connexion libpq, « host=... port=... dbname=... user=... » ou « postgresql://user@host:port/dbname ». Le mot de passe vient de ~/.pgpass (ou d&apos;un fichier de service), jamais de Quizmo.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur :</translation>
    </message>
    <message>
        <source>a server that cannot be read</source>
        <translation>un serveur illisible</translation>
    </message>
    <message>
        <source>QUIZMO_RESULTS_SERVER is set: runs are sent to %1 whatever is set here.</source>
        <translation>QUIZMO_RESULTS_SERVER est défini : les passages sont envoyés à %1, quel que soit le réglage ici.</translation>
    </message>
    <message>
        <source>The server cannot be read: %1

Write it as &quot;host=... port=... dbname=... user=...&quot; or as &quot;postgresql://user@host:port/dbname&quot;.</source>
        <translation>Le serveur est illisible : %1

Écrivez-le sous la forme « host=... port=... dbname=... user=... » ou « postgresql://user@host:port/dbname ».</translation>
    </message>
    <message>
        <source>Quizmo does not keep passwords. Leave the password out here and put it in the password file ~/.pgpass (one line, host:port:database:user:password, readable by you only), or in a libpq service file.</source>
        <translation>Quizmo ne conserve pas les mots de passe. Laissez le mot de passe de côté ici et mettez-le dans le fichier de mots de passe ~/.pgpass (une ligne, hôte:port:base:utilisateur:mot de passe, lisible par vous seul), ou dans un fichier de service libpq.</translation>
    </message>
    <message>
        <source>&amp;Test Connection</source>
        <translation>&amp;Tester la connexion</translation>
    </message>
    <message>
        <source>Send &amp;Now</source>
        <translation>Envoyer &amp;maintenant</translation>
    </message>
    <message>
        <source>&amp;Keep on This Desk Only</source>
        <translation>&amp;Garder sur ce poste seulement</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test en cours...</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, a login that may both store runs and read the class&apos;s runs.</source>
        <translation>Connecté à %1 en tant que %2, un identifiant qui peut à la fois enregistrer des passages et lire ceux de la classe.</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, a desk&apos;s login: runs taken here are stored there.</source>
        <translation>Connecté à %1 en tant que %2, un identifiant de poste : les passages faits ici y sont enregistrés.</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, a teacher&apos;s login: Class Results reads the class&apos;s runs there, and runs taken here are kept on this desk only.</source>
        <translation>Connecté à %1 en tant que %2, un identifiant d&apos;enseignant : Résultats de la classe y lit les passages de la classe, et les passages faits ici restent sur ce poste seulement.</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, but this login may neither store runs nor read them: the school&apos;s IT person grants it quizmo_desk or quizmo_teacher.</source>
        <translation>Connecté à %1 en tant que %2, mais cet identifiant ne peut ni enregistrer ni lire de passages : l&apos;informaticien de l&apos;école lui accorde quizmo_desk ou quizmo_teacher.</translation>
    </message>
    <message>
        <source>The class or room this desk is in, as the teacher names it when handing out a test: the desk is offered that class&apos;s lessons.</source>
        <translation>La classe ou la salle de ce poste, telle que l&apos;enseignant la nomme en distribuant un test : le poste se voit proposer les séances de cette classe.</translation>
    </message>
    <message>
        <source>This desk&apos;s class or room:</source>
        <translation>Classe ou salle de ce poste :</translation>
    </message>
    <message>
        <source>QUIZMO_ROOM is set: this desk is in %1 whatever is set here.</source>
        <translation>QUIZMO_ROOM est défini : ce poste est dans %1, quel que soit le réglage ici.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Makes and takes short tests. Tests are .tst files; one named on the command line is opened at start, and its folder becomes the current directory.</source>
        <translation>Crée et fait passer de courts tests. Les tests sont des fichiers .tst ; celui nommé sur la ligne de commande est ouvert au démarrage, et son dossier devient le dossier courant.</translation>
    </message>
    <message>
        <source>A test to open.</source>
        <translation>Un test à ouvrir.</translation>
    </message>
    <message>
        <source>quizmo: one test at a time, please (try --help).
</source>
        <translation>quizmo : un seul test à la fois, s&apos;il vous plaît (essayez --help).
</translation>
    </message>
    <message>
        <source>Store this session&apos;s runs under &lt;name&gt; (by default, the account&apos;s full name).</source>
        <translation>Enregistrer les passages de cette session sous &lt;name&gt; (par défaut, le nom complet du compte).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>You got %1 marks out of a possible %2 marks!</source>
        <translation>Résultat : %1 points sur %2 possibles !</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal point of the summary&apos;s percentage (66.66667): &quot;,&quot; where a language writes 66,66667.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>You got %1 marks out of a possible %2 marks! thats %3%!</source>
        <extracomment>The run&apos;s summary, as the program has always worded it in English (&quot;thats&quot; included); %1 the marks got, %2 the marks possible, %3 the percentage with its digits as they are (66.66667).</extracomment>
        <translation>Résultat : %1 points sur %2 possibles ! Soit %3 % !</translation>
    </message>
</context>
<context>
    <name>TestEditor</name>
    <message>
        <source>The change has not been made: next to the unreadable record it would change where that record ends, and with it how the rest of the test reads.</source>
        <translation>La modification n&apos;a pas été faite : à côté de l&apos;enregistrement illisible, elle changerait l&apos;endroit où il se termine, et donc la façon dont le reste du test est lu.</translation>
    </message>
    <message>
        <source>A multiple-choice question has from 1 to 12 choices.</source>
        <translation>Une question à choix multiple a de 1 à 12 choix.</translation>
    </message>
    <message>
        <source>A choice cannot read exactly &quot;%1&quot;: the test uses that text as a marker. Please type it differently.</source>
        <translation>Un choix ne peut pas être exactement « %1 » : le test utilise ce texte comme marqueur. Écrivez-le autrement.</translation>
    </message>
    <message>
        <source>None of the choices is marked as the right one.</source>
        <translation>Aucun choix n&apos;est marqué comme le bon.</translation>
    </message>
    <message>
        <source>The number of choices, &quot;%1&quot;, does not match the %2 choices.</source>
        <translation>Le nombre de choix, « %1 », ne correspond pas aux %2 choix.</translation>
    </message>
    <message>
        <source>A labelling question has at most 12 labels.</source>
        <translation>Une question d&apos;étiquetage a au plus 12 étiquettes.</translation>
    </message>
    <message>
        <source>An unreadable record cannot be edited.</source>
        <translation>Un enregistrement illisible ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>The test is full: it cannot give any more marks.</source>
        <translation>Le test est plein : il ne peut plus donner de points.</translation>
    </message>
    <message>
        <source>The marks possible would go below -32768.</source>
        <translation>Les points possibles descendraient sous -32768.</translation>
    </message>
    <message>
        <source>There is no such question.</source>
        <translation>Cette question n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for the question as it now stands.</source>
        <translation>Le test est plein : il n&apos;y a plus de place pour la question telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.</source>
        <translation>Le test est plein : il n&apos;y a plus de place pour une autre question.</translation>
    </message>
    <message>
        <source>There is no such place in the test.</source>
        <translation>Cette place n&apos;existe pas dans le test.</translation>
    </message>
</context>
<context>
    <name>TestSheet</name>
    <message>
        <source>Write the label for each numbered box on the line with its number.</source>
        <translation>Écrivez l&apos;étiquette de chaque case numérotée sur la ligne portant son numéro.</translation>
    </message>
    <message>
        <source>This question has no picture.</source>
        <translation>Cette question n&apos;a pas d&apos;image.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>No choice of this question is marked right.</source>
        <translation>Aucun choix de cette question n&apos;est marqué juste.</translation>
    </message>
    <message>
        <source>This test has no questions.</source>
        <translation>Ce test n&apos;a pas de questions.</translation>
    </message>
    <message>
        <source>Total: 1 mark</source>
        <translation>Total : 1 point</translation>
    </message>
    <message>
        <source>Total: %1 marks</source>
        <translation>Total : %1 points</translation>
    </message>
    <message>
        <source>%1 – answer key</source>
        <translation>%1 – corrigé</translation>
    </message>
    <message>
        <source>page %1 could not be started</source>
        <translation>la page %1 n&apos;a pas pu être commencée</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>le PDF n&apos;a pas pu être commencé</translation>
    </message>
    <message>
        <source>Picture %1: %2</source>
        <translation>Image %1 : %2</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>(1 mark)</source>
        <translation>(1 point)</translation>
    </message>
    <message>
        <source>(%1 marks)</source>
        <translation>(%1 points)</translation>
    </message>
</context>
<context>
    <name>TstFormat</name>
    <message>
        <source>The %1 line (line %2) is not a whole number: &quot;%3&quot;.</source>
        <extracomment>%1 names the line as the test file does, &quot;Score&quot; or &quot;Possible&quot; (never translated); %2 is its number, %3 what it holds.</extracomment>
        <translation>La ligne %1 (ligne %2) n&apos;est pas un nombre entier : « %3 ».</translation>
    </message>
    <message>
        <source>The %1 line (line %2) holds %3, outside the range -32768 to 32767.</source>
        <extracomment>%1 names the line as the test file does, &quot;Score&quot; or &quot;Possible&quot; (never translated); %2 is its number, %3 what it holds.</extracomment>
        <translation>La ligne %1 (ligne %2) contient %3, hors de la plage -32768 à 32767.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file holds binary data, not text.</source>
        <translation>Le fichier contient des données binaires, pas du texte.</translation>
    </message>
    <message>
        <source>The file is marked as UTF-8 text but line %1 holds bytes that are not UTF-8.</source>
        <translation>Le fichier est marqué comme texte UTF-8 mais la ligne %1 contient des octets qui ne sont pas de l&apos;UTF-8.</translation>
    </message>
    <message>
        <source>The file holds more than %1 items: none of its first %2 lines is the end line (a line holding only &quot;|&quot;).</source>
        <translation>Le fichier contient plus de %1 éléments : aucune de ses %2 premières lignes n&apos;est la ligne de fin (une ligne ne contenant que « | »).</translation>
    </message>
    <message>
        <source>The file has no end line (a line holding only &quot;|&quot;).</source>
        <translation>Le fichier n&apos;a pas de ligne de fin (une ligne ne contenant que « | »).</translation>
    </message>
    <message>
        <source>The file ends after its end line: the Score line (line %1) is missing.</source>
        <translation>Le fichier s&apos;arrête après sa ligne de fin : la ligne Score (ligne %1) manque.</translation>
    </message>
    <message>
        <source>The file ends after its Score line: the Possible line (line %1) is missing.</source>
        <translation>Le fichier s&apos;arrête après sa ligne Score : la ligne Possible (ligne %1) manque.</translation>
    </message>
    <message>
        <source>The file is larger than a test can be (%1 bytes at the most).</source>
        <translation>Le fichier est plus grand qu&apos;un test ne peut l&apos;être (%1 octets au plus).</translation>
    </message>
    <message>
        <source>The title cannot be a file name.</source>
        <translation>Ce titre ne peut pas être un nom de fichier.</translation>
    </message>
    <message>
        <source>The test would take %1 bytes as a file, and Quizmo opens tests of %2 bytes at the most. Shorten or remove some questions.</source>
        <translation>Le test ferait %1 octets, et Quizmo ouvre des tests de %2 octets au plus. Raccourcissez ou supprimez des questions.</translation>
    </message>
</context>
</TS>
