<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswerTable</name>
    <message>
        <source>#</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respuesta dada</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source> Right</source>
        <translation> Correcta</translation>
    </message>
    <message>
        <source> Partly right</source>
        <translation> Parcialmente correcta</translation>
    </message>
    <message>
        <source> Wrong</source>
        <translation> Incorrecta</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(sin respuesta)</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>No right answer was kept for the question.</extracomment>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Not yet marked</source>
        <extracomment>A lesson&apos;s answer kept on the desk: the school&apos;s server has still to mark it.</extracomment>
        <translation>Aún sin corregir</translation>
    </message>
</context>
<context>
    <name>ChoiceForm</name>
    <message>
        <source>Edit Multiple Choice Question</source>
        <translation>Editar pregunta de opción múltiple</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Pregunta:</translation>
    </message>
    <message>
        <source>&amp;Choices (tick the right one; F2 changes a choice):</source>
        <translation>&amp;Opciones (marque la correcta; F2 cambia una opción):</translation>
    </message>
    <message>
        <source>&amp;Add Choice</source>
        <translation>&amp;Añadir opción</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
</context>
<context>
    <name>ChoiceQuestionDialog</name>
    <message>
        <source>Multiple Choice Question</source>
        <translation>Pregunta de opción múltiple</translation>
    </message>
    <message>
        <source>How many Choices(1-12) would you like to have?</source>
        <translation>¿Cuántas opciones (1-12) desea tener?</translation>
    </message>
    <message>
        <source>Type the name for selection no. %1</source>
        <extracomment>The prompt for a choice&apos;s text; %1 is the choice&apos;s number.</extracomment>
        <translation>Escriba el texto de la opción n.º %1</translation>
    </message>
    <message>
        <source>Enter Question Here:</source>
        <translation>Escriba la pregunta aquí:</translation>
    </message>
    <message>
        <source>The Correct One</source>
        <translation>La correcta</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Please type the number of choices as a whole number from 1 to 12.</source>
        <translation>Escriba el número de opciones como un número entero del 1 al 12.</translation>
    </message>
    <message>
        <source>The test is full: it cannot give any more marks.</source>
        <translation>La prueba está llena: no puede dar más puntos.</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for a question with this many choices.</source>
        <translation>La prueba está llena: no queda sitio para una pregunta con tantas opciones.</translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation>Prueba llena</translation>
    </message>
    <message>
        <source>

This question has not been added. The questions already in the test are kept.</source>
        <translation>

Esta pregunta no se ha añadido. Las preguntas que ya están en la prueba se conservan.</translation>
    </message>
    <message>
        <source>A choice cannot read exactly &quot;%1&quot;: the test uses that text as a marker. Please type it differently.</source>
        <translation>Una opción no puede ser exactamente «%1»: la prueba usa ese texto como marcador. Escríbala de otra forma.</translation>
    </message>
    <message>
        <source>None of the choices has been marked as the correct one. Tick &quot;The Correct One&quot; to make this last choice the right one.</source>
        <translation>Ninguna opción está marcada como la correcta. Marque «La correcta» para que esta última opción sea la correcta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ChoiceRecord</name>
    <message>
        <source>The multiple-choice question&apos;s number of choices, &quot;%1&quot;, is not a whole number from 1 to 12.</source>
        <translation>El número de opciones de la pregunta de opción múltiple, «%1», no es un número entero del 1 al 12.</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>Nearly everyone gained its marks (facility %1 %, over %2 %): it tells the pupils little apart.</source>
        <translation>Casi todos los alumnos obtuvieron los puntos (facilidad %1 %, más del %2 %): apenas distingue a unos alumnos de otros.</translation>
    </message>
    <message>
        <source>Few gained its marks (facility %1 %, under %2 %): it may be too hard or unclear, or its right answer may be wrong.</source>
        <translation>Pocos obtuvieron los puntos (facilidad %1 %, menos del %2 %): puede ser demasiado difícil o poco clara, o su respuesta correcta puede estar mal.</translation>
    </message>
    <message>
        <source>Pupils who did better on the rest of the test did worse on this question (discrimination %1 %, below 0): check its right answer, then its wording.</source>
        <translation>A los alumnos a los que les fue mejor en el resto de la prueba les fue peor en esta pregunta (discriminación %1 %, por debajo de 0): revise su respuesta correcta y luego su redacción.</translation>
    </message>
    <message>
        <source>How pupils did on it agrees little with how they did on the rest of the test (discrimination %1 %, under %2 %): it may be unclear, or ask about something else.</source>
        <translation>Cómo les fue en ella concuerda poco con cómo les fue en el resto de la prueba (discriminación %1 %, menos del %2 %): puede ser poco clara o preguntar por otra cosa.</translation>
    </message>
    <message>
        <source>Pupils who did better on the rest of the test chose the wrong answer &quot;%1&quot; more often than the others (point-biserial %2): check the right answer.</source>
        <translation>Los alumnos a los que les fue mejor en el resto de la prueba eligieron la respuesta incorrecta «%1» más a menudo que los demás (biserial puntual %2): revise la respuesta correcta.</translation>
    </message>
    <message>
        <source>Pupils who did better on the rest of the test gave the wrong answer &quot;%1&quot; more often than the others (point-biserial %2): it may be right too.</source>
        <translation>Los alumnos a los que les fue mejor en el resto de la prueba dieron la respuesta incorrecta «%1» más a menudo que los demás (biserial puntual %2): quizá también sea correcta.</translation>
    </message>
</context>
<context>
    <name>ClassResultsWindow</name>
    <message>
        <source>needs %1 pupils</source>
        <translation>requiere %1 alumnos</translation>
    </message>
    <message>
        <source>Class Results (school&apos;s server)</source>
        <translation>Resultados de la clase (servidor del centro)</translation>
    </message>
    <message>
        <source>Class Results (this desk)</source>
        <translation>Resultados de la clase (este equipo)</translation>
    </message>
    <message>
        <source>The runs on the school&apos;s server %1.</source>
        <translation>Los intentos guardados en el servidor del centro %1.</translation>
    </message>
    <message>
        <source>The runs kept on this desk (no school&apos;s server is set).</source>
        <translation>Los intentos guardados en este equipo (no hay ningún servidor del centro configurado).</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Prueba:</translation>
    </message>
    <message>
        <source>Only runs &amp;from</source>
        <translation>Solo intentos &amp;del</translation>
    </message>
    <message>
        <source>t&amp;o</source>
        <translation>&amp;al</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>First %</source>
        <translation>Primero %</translation>
    </message>
    <message>
        <source>Best %</source>
        <translation>Mejor %</translation>
    </message>
    <message>
        <source>Last %</source>
        <translation>Último %</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Último intento</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Mark pupils whose best is &amp;under:</source>
        <translation>Señalar a los alumnos cuyo mejor resultado sea &amp;inferior a:</translation>
    </message>
    <message>
        <source>each pupil&apos;s first finished run</source>
        <translation>el primer intento terminado de cada alumno</translation>
    </message>
    <message>
        <source>each pupil&apos;s last finished run</source>
        <translation>el último intento terminado de cada alumno</translation>
    </message>
    <message>
        <source>&amp;Analysed:</source>
        <translation>A&amp;nalizar:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Facility %</source>
        <translation>Facilidad %</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>Discrimination %</source>
        <translation>Discriminación %</translation>
    </message>
    <message>
        <source>Random guess %</source>
        <translation>Acierto al azar %</translation>
    </message>
    <message>
        <source>Common wrong answers</source>
        <translation>Respuestas incorrectas frecuentes</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>No se puede mostrar el gráfico: %1</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>Al&amp;umnos</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>Pre&amp;guntas</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimir...</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>Quizmo could not read the runs.

%1</source>
        <translation>Quizmo no pudo leer los intentos.

%1</translation>
    </message>
    <message>
        <source>The runs cannot be read: %1</source>
        <translation>No se pueden leer los intentos: %1</translation>
    </message>
    <message>
        <source>%1 [%2] - %3, %4</source>
        <extracomment>A test in the list: its title, the start of its fingerprint, how many pupils ran it and how often.</extracomment>
        <translation>%1 [%2] – %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s)</source>
        <translation>
            <numerusform>%n alumno</numerusform>
            <numerusform>%n alumnos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n intento</numerusform>
            <numerusform>%n intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>(no runs)</source>
        <translation>(ningún intento)</translation>
    </message>
    <message>
        <source>may need help</source>
        <translation>puede necesitar ayuda</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Directa</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>Opción múltiple</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Etiquetado</translation>
    </message>
    <message>
        <source>label &quot;%1&quot; (%2)</source>
        <extracomment>The label most often wrong on a labelling question, and how often.</extracomment>
        <translation>etiqueta «%1» (%2)</translation>
    </message>
    <message>
        <source>check this question</source>
        <translation>revisar esta pregunta</translation>
    </message>
    <message>
        <source>No finished runs to analyse.</source>
        <translation>No hay intentos terminados que analizar.</translation>
    </message>
    <message>
        <source>No questions to chart</source>
        <translation>No hay preguntas que representar</translation>
    </message>
    <message>
        <source>Facility of each question</source>
        <translation>Facilidad de cada pregunta</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Quizmo could not write &quot;%1&quot;.

%2</source>
        <translation>Quizmo no pudo escribir «%1».

%2</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Double-click a pupil, or press Enter, to review their runs.</source>
        <translation>Haga doble clic en un alumno, o pulse Intro, para revisar sus intentos.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Facility&lt;/b&gt;: the share of the question&apos;s marks the class gained. Under 30 %: too hard, unclear, or its right answer is wrong. Over 95 %: nearly everyone knew it, so it tells the pupils little apart.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SD&lt;/b&gt;: how far the marks on the question spread.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Discrimination&lt;/b&gt;: how well doing well on this question goes with doing well on the rest of the test (the correlation of its marks with each pupil&apos;s marks on the other questions). Over 30 % is good. Under 20 %: reword or replace it. Below 0: pupils who did better on the rest did worse here; check its right answer first.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Upper 27 %&lt;/b&gt; and &lt;b&gt;Lower 27 %&lt;/b&gt;: the facility among the pupils with the best and the worst totals. Their difference should be well above 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Alpha if left out&lt;/b&gt;: the test&apos;s reliability without this question. Higher than the whole test&apos;s: the question measures something the others do not.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Reliability&lt;/b&gt; (KR-20, or Cronbach&apos;s alpha when some questions give part marks): how consistently the test measures, from 0 to 1. For a class test 0.7 or more is good; under 0.5 a single pupil&apos;s score says little.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Standard error of measurement&lt;/b&gt;: about how far a pupil&apos;s percentage may lie from what they would get on another day. A pupil this close to a pass mark may be on either side of it.&lt;/p&gt;&lt;p&gt;Double-click a question, or press Enter, to see how often each answer was given.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Facilidad&lt;/b&gt;: la parte de los puntos de la pregunta que obtuvo la clase. Menos del 30 %: demasiado difícil, poco clara, o su respuesta correcta está mal. Más del 95 %: casi todos la sabían, así que distingue poco a los alumnos.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DE&lt;/b&gt;: cuánto se dispersan los puntos de la pregunta.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Discriminación&lt;/b&gt;: hasta qué punto hacerlo bien en esta pregunta va con hacerlo bien en el resto de la prueba (la correlación de sus puntos con los puntos de cada alumno en las demás preguntas). Más del 30 % es bueno. Menos del 20 %: reformúlela o sustitúyala. Por debajo de 0: a quienes les fue mejor en el resto les fue peor aquí; revise primero su respuesta correcta.&lt;/p&gt;&lt;p&gt;&lt;b&gt;27 % superior&lt;/b&gt; y &lt;b&gt;27 % inferior&lt;/b&gt;: la facilidad entre los alumnos con los mejores y los peores totales. Su diferencia debería estar claramente por encima de 0.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Alfa sin ella&lt;/b&gt;: la fiabilidad de la prueba sin esta pregunta. Si es mayor que la de la prueba completa, la pregunta mide algo que las demás no miden.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fiabilidad&lt;/b&gt; (KR-20, o alfa de Cronbach cuando algunas preguntas dan puntos parciales): con qué constancia mide la prueba, de 0 a 1. Para una prueba de clase, 0,7 o más es bueno; por debajo de 0,5 la nota de un solo alumno dice poco.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Error típico de medida&lt;/b&gt;: más o menos cuánto puede alejarse el porcentaje de un alumno de lo que sacaría otro día. Un alumno así de cerca del aprobado puede estar a cualquier lado.&lt;/p&gt;&lt;p&gt;Haga doble clic en una pregunta, o pulse Intro, para ver cuántas veces se dio cada respuesta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Upper 27 %</source>
        <translation>27 % superior</translation>
    </message>
    <message>
        <source>Lower 27 %</source>
        <translation>27 % inferior</translation>
    </message>
    <message>
        <source>Upper - lower</source>
        <translation>Superior - inferior</translation>
    </message>
    <message>
        <source>Alpha if left out</source>
        <translation>Alfa sin ella</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>% of pupils</source>
        <translation>% de alumnos</translation>
    </message>
    <message>
        <source>Their mean test %</source>
        <translation>Su media en la prueba %</translation>
    </message>
    <message>
        <source>Point-biserial</source>
        <translation>Biserial puntual</translation>
    </message>
    <message>
        <source>&amp;Choices</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>check the right answer</source>
        <translation>revisar la respuesta correcta</translation>
    </message>
    <message numerus="yes">
        <source>With only %n pupil(s), one pupil more or less moves these figures a lot: read them as hints, not verdicts.</source>
        <translation>
            <numerusform>Con solo %n alumno, un alumno más o menos cambia mucho estas cifras: léalas como indicios, no como veredictos.</numerusform>
            <numerusform>Con solo %n alumnos, un alumno más o menos cambia mucho estas cifras: léalas como indicios, no como veredictos.</numerusform>
        </translation>
    </message>
    <message>
        <source>KR-20 %1 (every question is marked right or wrong, so Cronbach&apos;s alpha is the same)</source>
        <translation>KR-20 %1 (cada pregunta se califica como correcta o incorrecta, así que el alfa de Cronbach es el mismo)</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha %1</source>
        <translation>alfa de Cronbach %1</translation>
    </message>
    <message>
        <source>Whole test, over %1: mean %2 %, median %3 %, SD %4; reliability: %5; standard error of measurement %6 points.</source>
        <translation>Prueba completa, sobre %1: media %2 %, mediana %3 %, DE %4; fiabilidad: %5; error típico de medida %6 puntos.</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(sin respuesta)</translation>
    </message>
    <message>
        <source>(every other wrong answer)</source>
        <translation>(todas las demás respuestas incorrectas)</translation>
    </message>
    <message numerus="yes">
        <source>(%n other choice(s))</source>
        <translation>
            <numerusform>(%n opción más)</numerusform>
            <numerusform>(%n opciones más)</numerusform>
        </translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>chosen by no one</source>
        <translation>nadie la eligió</translation>
    </message>
    <message>
        <source>stronger pupils chose it: check the right answer</source>
        <translation>la eligieron los alumnos más fuertes: revise la respuesta correcta</translation>
    </message>
    <message>
        <source>stronger pupils gave it: it may be right too</source>
        <translation>la dieron los alumnos más fuertes: quizá también sea correcta</translation>
    </message>
    <message>
        <source>weaker pupils chose it more: check the right answer</source>
        <translation>la eligieron más los alumnos más flojos: revise la respuesta correcta</translation>
    </message>
    <message>
        <source>Each answer given to each multiple-choice and direct question: how many gave it, their mean test percentage, and its point-biserial, the correlation of giving it with the marks on the rest of the test. The right answer&apos;s should be above 0 and every wrong answer&apos;s below: a wrong answer the stronger pupils prefer usually means the key is wrong or the answer is right too. A choice no one chose does no work; put a likelier wrong answer in its place. Choices no one chose are counted, not named, as the results keep only the choices chosen.</source>
        <translation>Cada respuesta dada a cada pregunta de opción múltiple y directa: cuántos la dieron, su media en la prueba en porcentaje y su biserial puntual, la correlación entre darla y los puntos en el resto de la prueba. La de la respuesta correcta debería estar por encima de 0 y la de cada respuesta incorrecta por debajo: una respuesta incorrecta que prefieren los alumnos más fuertes suele significar que la clave está mal o que la respuesta también es correcta. Una opción que nadie eligió no sirve de nada; póngase en su lugar una respuesta incorrecta más probable. Las opciones que nadie eligió se cuentan, no se nombran, pues los resultados guardan solo las opciones elegidas.</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>The school&apos;s server did not answer within %1 seconds.</source>
        <translation>El servidor de la escuela no respondió en %1 segundos.</translation>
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
        <translation>&amp;Marcar esta opción como correcta</translation>
    </message>
    <message>
        <source>Accept This A&amp;nswer Too</source>
        <translation>Aceptar también es&amp;ta respuesta</translation>
    </message>
    <message>
        <source>Only a lesson given through the school&apos;s server can be marked again: practice runs were marked on their desks.</source>
        <translation>Solo una clase dada por el servidor del centro puede corregirse de nuevo: los intentos de práctica se corrigieron en su puesto.</translation>
    </message>
    <message>
        <source>Only the teacher who handed this lesson out may mark it again.</source>
        <translation>Solo el docente que repartió esta clase puede corregirla de nuevo.</translation>
    </message>
    <message>
        <source>Mark this choice right as well as the one right so far; the server marks every pupil&apos;s attempt again.</source>
        <translation>Dar esta opción por correcta además de la que lo era; el servidor corrige de nuevo el intento de cada alumno.</translation>
    </message>
    <message>
        <source>Choose a wrong choice of a multiple-choice question in the table.</source>
        <translation>Elija en la tabla una opción incorrecta de una pregunta de opción múltiple.</translation>
    </message>
    <message>
        <source>Accept this answer as right too; the server marks every pupil&apos;s attempt again.</source>
        <translation>Aceptar también esta respuesta como correcta; el servidor corrige de nuevo el intento de cada alumno.</translation>
    </message>
    <message>
        <source>Choose a wrong answer to a direct question in the table.</source>
        <translation>Elija en la tabla una respuesta incorrecta a una pregunta directa.</translation>
    </message>
    <message>
        <source>Mark This Choice Right</source>
        <translation>Marcar esta opción como correcta</translation>
    </message>
    <message>
        <source>Accept This Answer Too</source>
        <translation>Aceptar también esta respuesta</translation>
    </message>
    <message>
        <source>The lesson could not be marked again.

%1</source>
        <translation>No se pudo corregir de nuevo la clase.

%1</translation>
    </message>
    <message>
        <source>Mark &quot;%1&quot; right for question %2, as well as the choice right so far?</source>
        <translation>¿Dar «%1» por correcta en la pregunta %2, además de la opción que lo era?</translation>
    </message>
    <message>
        <source>Accept &quot;%1&quot; as right for question %2, as well as the answer right so far?</source>
        <translation>¿Aceptar «%1» como correcta en la pregunta %2, además de la respuesta que lo era?</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) who chose it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</source>
        <translation>
            <numerusform>%n alumno que la eligió ganará los puntos de la pregunta; nadie pierde ninguno. El servidor corrige de nuevo cada intento.</numerusform>
            <numerusform>%n alumnos que la eligieron ganarán los puntos de la pregunta; nadie pierde ninguno. El servidor corrige de nuevo cada intento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) who gave it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</source>
        <translation>
            <numerusform>%n alumno que la dio ganará los puntos de la pregunta; nadie pierde ninguno. El servidor corrige de nuevo cada intento.</numerusform>
            <numerusform>%n alumnos que la dieron ganarán los puntos de la pregunta; nadie pierde ninguno. El servidor corrige de nuevo cada intento.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConnectionString</name>
    <message>
        <source>No server is given.</source>
        <translation>No se ha indicado ningún servidor.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>No hay memoria suficiente para leerla.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; holds a &quot;;&quot;, which Qt&apos;s PostgreSQL driver cannot pass on.</source>
        <translation>El valor de «%1» contiene un «;», que el controlador PostgreSQL de Qt no puede transmitir.</translation>
    </message>
</context>
<context>
    <name>DirectForm</name>
    <message>
        <source>Edit Direct Question</source>
        <translation>Editar pregunta directa</translation>
    </message>
    <message>
        <source>&amp;Question (Ctrl+Enter starts a new line):</source>
        <translation>&amp;Pregunta (Ctrl+Intro empieza una línea nueva):</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Respuesta:</translation>
    </message>
</context>
<context>
    <name>DirectQuestionDialog</name>
    <message>
        <source>Direct Question</source>
        <translation>Pregunta directa</translation>
    </message>
    <message>
        <source>Please enter a question and an answer in the blocks below:</source>
        <translation>Escriba una pregunta y una respuesta en los campos de abajo:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Respuesta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation>Prueba llena</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.

This question has not been added. The questions already in the test are kept.</source>
        <translation>La prueba está llena: no queda sitio para otra pregunta.

Esta pregunta no se ha añadido. Las preguntas que ya están en la prueba se conservan.</translation>
    </message>
</context>
<context>
    <name>DrawCanvas</name>
    <message>
        <source>hidden under the toolbar when labelling</source>
        <translation>oculto bajo la barra de herramientas al etiquetar</translation>
    </message>
</context>
<context>
    <name>DrawWindow</name>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Drawing sheet</source>
        <translation>Hoja de dibujo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>Very thick</source>
        <translation>Muy grueso</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Grosor:</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>saved as a BMP picture in %1</source>
        <translation>guardado como imagen BMP en %1</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Guar&amp;dar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please type a name for the drawing.</source>
        <translation>Escriba un nombre para el dibujo.</translation>
    </message>
    <message>
        <source>Please type a name only: the drawing is saved in the current directory.</source>
        <translation>Escriba solo un nombre: el dibujo se guarda en la carpeta actual.</translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;: a folder of that name is in the way.</source>
        <translation>No se pudo guardar el dibujo como «%1»: hay una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <translation>«%1» ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;: the picture could not be made.</source>
        <translation>No se pudo guardar el dibujo como «%1»: no se pudo crear la imagen.</translation>
    </message>
    <message>
        <source>The drawing could not be saved as &quot;%1&quot;.

%2</source>
        <translation>No se pudo guardar el dibujo como «%1».

%2</translation>
    </message>
</context>
<context>
    <name>EntryText</name>
    <message>
        <source>Labels (no picture)</source>
        <translation>Etiquetas (sin imagen)</translation>
    </message>
    <message>
        <source>Labels on %1</source>
        <extracomment>How a labelling question, which has no text, is named in the results: by its picture&apos;s file name.</extracomment>
        <translation>Etiquetas en %1</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>item %1</source>
        <translation>elemento %1</translation>
    </message>
    <message>
        <source>items %1 to %2</source>
        <translation>elementos %1 a %2</translation>
    </message>
    <message>
        <source>text that stands between questions</source>
        <translation>texto entre preguntas</translation>
    </message>
    <message>
        <source>not a question the test can read</source>
        <translation>no es una pregunta que la prueba pueda leer</translation>
    </message>
    <message>
        <source>No free name for the picture &quot;%1&quot; in %2.</source>
        <translation>No hay un nombre libre para la imagen «%1» en %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written. %2</source>
        <translation>No se puede escribir la imagen «%1». %2</translation>
    </message>
    <message>
        <source>no answer is worth full marks</source>
        <translation>ninguna respuesta vale la puntuación completa</translation>
    </message>
    <message>
        <source>its right answer %1 uses the wildcard *, which a typed answer here cannot match</source>
        <translation>su respuesta correcta %1 usa el comodín *, que ninguna respuesta escrita aquí puede igualar</translation>
    </message>
    <message>
        <source>only its first answer worth full marks is kept; left out: %1</source>
        <translation>solo se conserva su primera respuesta con puntuación completa; se omiten: %1</translation>
    </message>
    <message>
        <source>a multiple-choice question without choices</source>
        <translation>una pregunta de opción múltiple sin opciones</translation>
    </message>
    <message>
        <source>%1 choices; a question here holds at most 12</source>
        <translation>%1 opciones; una pregunta aquí tiene como máximo 12</translation>
    </message>
    <message>
        <source>choice %1 is %2, which the test uses as a marker</source>
        <translation>la opción %1 es %2, que la prueba usa como marcador</translation>
    </message>
    <message>
        <source>no choice is worth full marks</source>
        <translation>ninguna opción vale la puntuación completa</translation>
    </message>
    <message>
        <source>%1 choices are worth full marks; a question here has one right choice</source>
        <translation>%1 opciones valen la puntuación completa; una pregunta aquí tiene una sola opción correcta</translation>
    </message>
    <message>
        <source>the marks of its other choices (partial or negative) are not kept</source>
        <translation>no se conservan los puntos de sus otras opciones (parciales o negativos)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is no BMP, PNG, JPEG or GIF picture.</source>
        <translation>La imagen «%1» no es una imagen BMP, PNG, JPEG ni GIF.</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Omitidas:</translation>
    </message>
    <message>
        <source>Changed on the way:</source>
        <translation>Cambiadas por el camino:</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) left out</source>
        <translation>
            <numerusform>%n pregunta omitida</numerusform>
            <numerusform>%n preguntas omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 changed on the way</source>
        <translation>cambiadas por el camino: %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>, each named with its reason under Show Details.</source>
        <translation>, cada una con su motivo en «Mostrar detalles».</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Importar preguntas</translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Exportar prueba</translation>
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
        <translation>Moodle XML o GIFT (*.xml *.gift *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Quizmo could not import &quot;%1&quot;.

%2

The test is as it was.</source>
        <translation>Quizmo no pudo importar «%1».

%2

La prueba sigue como estaba.</translation>
    </message>
    <message>
        <source>Quizmo imports Moodle XML files (ending in .xml) and GIFT files (ending in .gift or .txt).</source>
        <translation>Quizmo importa archivos Moodle XML (terminados en .xml) y GIFT (terminados en .gift o .txt).</translation>
    </message>
    <message>
        <source>No question of &quot;%1&quot; could be imported; the test is as it was.</source>
        <translation>No se pudo importar ninguna pregunta de «%1»; la prueba sigue como estaba.</translation>
    </message>
    <message>
        <source>The test is full: the %1 of the file take %2 items and give %3 marks, and a test holds %4 items and %5 marks. Nothing was added.</source>
        <translation>La prueba está llena: las %1 del archivo ocupan %2 elementos y dan %3 puntos, y una prueba admite %4 elementos y %5 puntos. No se ha añadido nada.</translation>
    </message>
    <message>
        <source>%1 imported from &quot;%2&quot;.</source>
        <translation>Importado de «%2»: %1.</translation>
    </message>
    <message>
        <source>Quizmo could not export the test as &quot;%1&quot;.

%2</source>
        <translation>Quizmo no pudo exportar la prueba como «%1».

%2</translation>
    </message>
    <message>
        <source>Quizmo exports Moodle XML files (ending in .xml) and GIFT files (ending in .gift or .txt).</source>
        <translation>Quizmo exporta archivos Moodle XML (terminados en .xml) y GIFT (terminados en .gift o .txt).</translation>
    </message>
    <message>
        <source>Nothing in the test can be written as %1, so &quot;%2&quot; was not written.</source>
        <translation>Nada de la prueba se puede escribir como %1, así que no se escribió «%2».</translation>
    </message>
    <message>
        <source>%1 exported to &quot;%2&quot; as %3.</source>
        <translation>Exportado a «%2» como %3: %1.</translation>
    </message>
</context>
<context>
    <name>FacilityChartView</name>
    <message>
        <source>Facility %</source>
        <translation>Facilidad %</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecta</translation>
    </message>
    <message>
        <source>Kept</source>
        <extracomment>An answer kept on the desk until the school&apos;s server can mark it.</extracomment>
        <translation>Guardada</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <source>a category, not a question</source>
        <translation>una categoría, no una pregunta</translation>
    </message>
    <message>
        <source>the question&apos;s name after :: has no closing ::</source>
        <translation>el nombre de la pregunta después de :: no tiene :: de cierre</translation>
    </message>
    <message>
        <source>a } that closes no answer block (write \} for the character)</source>
        <translation>una } que no cierra ningún bloque de respuestas (escriba \} para el carácter)</translation>
    </message>
    <message>
        <source>a description, with nothing to answer</source>
        <translation>una descripción, sin nada que responder</translation>
    </message>
    <message>
        <source>the answer block opened by { is never closed</source>
        <translation>el bloque de respuestas abierto con { nunca se cierra</translation>
    </message>
    <message>
        <source>a { inside an answer block (write \{ for the character)</source>
        <translation>una { dentro de un bloque de respuestas (escriba \{ para el carácter)</translation>
    </message>
    <message>
        <source>a second answer block in one question (questions are parted by a blank line)</source>
        <translation>un segundo bloque de respuestas en una pregunta (las preguntas se separan con una línea en blanco)</translation>
    </message>
    <message>
        <source>an essay question, which a person must mark</source>
        <translation>una pregunta de ensayo, que debe calificar una persona</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>una pregunta numérica</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>una pregunta de emparejamiento</translation>
    </message>
    <message>
        <source>text before the first = or ~ of the answers</source>
        <translation>texto antes del primer = o ~ de las respuestas</translation>
    </message>
    <message>
        <source>an answer&apos;s grade in %1 is no grade from -100 to 100</source>
        <translation>la calificación de una respuesta en %1 no es una calificación de -100 a 100</translation>
    </message>
    <message>
        <source>a multiple-answer question (no choice marked with =, so more than one may be chosen)</source>
        <translation>una pregunta de respuesta múltiple (ninguna opción marcada con =, así que se puede elegir más de una)</translation>
    </message>
    <message>
        <source>its answer starts with %, which GIFT reads as a grade</source>
        <translation>su respuesta empieza por %, que GIFT lee como calificación</translation>
    </message>
    <message>
        <source>its answer holds -&gt;, which GIFT reads as a matching question</source>
        <translation>su respuesta contiene -&gt;, que GIFT lee como pregunta de emparejamiento</translation>
    </message>
    <message>
        <source>no choice is marked right, and GIFT would make it a question where several may be chosen</source>
        <translation>ninguna opción está marcada como correcta, y GIFT la convertiría en una pregunta en la que se pueden elegir varias</translation>
    </message>
    <message>
        <source>a multiple-choice question with one choice, which GIFT would read as a typed answer</source>
        <translation>una pregunta de opción múltiple con una sola opción, que GIFT leería como respuesta escrita</translation>
    </message>
    <message>
        <source>choice %1 starts with %, which GIFT reads as a grade</source>
        <translation>la opción %1 empieza por %, que GIFT lee como calificación</translation>
    </message>
    <message>
        <source>labelling questions cannot be written in GIFT</source>
        <translation>las preguntas de etiquetado no se pueden escribir en GIFT</translation>
    </message>
    <message>
        <source>blanks at the start or end of its texts are lost, as GIFT trims them</source>
        <translation>los espacios al principio o al final de sus textos se pierden, porque GIFT los recorta</translation>
    </message>
    <message>
        <source>its carriage returns are written as line breaks</source>
        <translation>sus retornos de carro se escriben como saltos de línea</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: line %1 holds bytes that are no UTF-8 character. GIFT files are read as UTF-8.</source>
        <translation>El archivo no es texto UTF-8: la línea %1 contiene bytes que no son un carácter UTF-8. Los archivos GIFT se leen como UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>pregunta %1</translation>
    </message>
    <message>
        <source> (line %1)</source>
        <translation> (línea %1)</translation>
    </message>
</context>
<context>
    <name>HandOutDialog</name>
    <message>
        <source>Hand Out Test</source>
        <translation>Repartir la prueba</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot;, %n question(s), goes to every desk of the class or room through the school&apos;s server. The server marks the answers; no desk sees a right answer.</source>
        <translation>
            <numerusform>«%1», con %n pregunta, llega a cada puesto de la clase o del aula a través del servidor del centro. El servidor corrige las respuestas; ningún puesto ve una respuesta correcta.</numerusform>
            <numerusform>«%1», con %n preguntas, llega a cada puesto de la clase o del aula a través del servidor del centro. El servidor corrige las respuestas; ningún puesto ve una respuesta correcta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Class or room:</source>
        <translation>Clase o aula:</translation>
    </message>
    <message>
        <source>&amp;Hand Out</source>
        <translation>&amp;Repartir</translation>
    </message>
    <message>
        <source>Shuffle the &amp;questions</source>
        <translation>Barajar las &amp;preguntas</translation>
    </message>
    <message>
        <source>Shuffle the ch&amp;oices</source>
        <translation>Barajar las &amp;opciones</translation>
    </message>
    <message>
        <source>&amp;Each pupil gets</source>
        <translation>Cada &amp;alumno recibe</translation>
    </message>
    <message numerus="yes">
        <source>of the %n question(s)</source>
        <translation>
            <numerusform>de %n pregunta</numerusform>
            <numerusform>de las %n preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each pupil gets this many of the %n question(s)</source>
        <translation>
            <numerusform>Cada alumno recibe esta cantidad de %n pregunta</numerusform>
            <numerusform>Cada alumno recibe esta cantidad de las %n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The lowest value of &quot;Time limit:&quot;: the lesson has none.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Tiempo límite:</translation>
    </message>
    <message>
        <source>after each answer</source>
        <translation>después de cada respuesta</translation>
    </message>
    <message>
        <source>at the end</source>
        <translation>al final</translation>
    </message>
    <message>
        <source>when I close the lesson</source>
        <translation>cuando cierre la sesión</translation>
    </message>
    <message>
        <source>Sho&amp;w right or wrong:</source>
        <translation>&amp;Mostrar acierto o error:</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>ilimitados</translation>
    </message>
    <message>
        <source>&amp;Attempts per pupil:</source>
        <translation>&amp;Intentos por alumno:</translation>
    </message>
</context>
<context>
    <name>JoinLessonDialog</name>
    <message>
        <source>Join Lesson</source>
        <translation>Unirse a una lección</translation>
    </message>
    <message>
        <source>Lessons open for %1:</source>
        <translation>Lecciones abiertas para %1:</translation>
    </message>
    <message>
        <source>Looking for the lessons open now...</source>
        <translation>Buscando las lecciones abiertas...</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>A lesson in Join Lesson&apos;s list: its title, who handed it out and when.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>No lesson is open for this class or room now.</source>
        <translation>Ahora no hay ninguna lección abierta para esta clase o aula.</translation>
    </message>
    <message>
        <source>The lessons cannot be listed: %1</source>
        <translation>No se pueden listar las lecciones: %1</translation>
    </message>
</context>
<context>
    <name>LabelCanvas</name>
    <message>
        <source>Picture with its labels</source>
        <translation>Imagen con sus etiquetas</translation>
    </message>
</context>
<context>
    <name>LabelDialog</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter the full path and name of the drawing:(BMPs ONLY!!)</source>
        <translation>Ruta completa y nombre del dibujo: (¡¡SOLO BMP!!)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>The test is full: there is no room for another question.</source>
        <translation>La prueba está llena: no queda sitio para otra pregunta.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be loaded (%2).

Check the path and choose New Question &gt; Labelling again.</source>
        <translation>No se pudo cargar la imagen «%1» (%2).

Compruebe la ruta y elija de nuevo Nueva pregunta &gt; Etiquetado.</translation>
    </message>
</context>
<context>
    <name>LabelForm</name>
    <message>
        <source>Edit Labelling Question</source>
        <translation>Editar pregunta de etiquetado</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Imagen:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>D&amp;raw...</source>
        <translation>&amp;Dibujar...</translation>
    </message>
    <message>
        <source>Label texts:</source>
        <translation>Textos de las etiquetas:</translation>
    </message>
    <message>
        <source>(This question has no labels.)</source>
        <translation>(Esta pregunta no tiene etiquetas.)</translation>
    </message>
    <message>
        <source>Drag a label&apos;s box, or its anchor (the dot), to move it. With the picture chosen, the arrow keys move the chosen label&apos;s box and Ctrl+arrows its anchor (Shift: ten pixels).</source>
        <translation>Arrastre el recuadro de una etiqueta, o su ancla (el punto), para moverla. Con la imagen elegida, las flechas mueven el recuadro de la etiqueta elegida y Ctrl+flechas su ancla (Mayús: diez píxeles).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded (%2).</source>
        <translation>No se puede cargar la imagen «%1» (%2).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be loaded (%2).

Check the path, or choose the picture with Browse.</source>
        <translation>No se pudo cargar la imagen «%1» (%2).

Compruebe la ruta o elija la imagen con Examinar.</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png *.jpg *.jpeg *.gif);;All files (*)</source>
        <translation>Imágenes (*.bmp *.png *.jpg *.jpeg *.gif);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>LabelPlacer</name>
    <message>
        <source>Labelling</source>
        <translation>Etiquetado</translation>
    </message>
    <message>
        <source>The test is full: there is no room for another label. Choose Finished Labelling to keep the labels placed so far.</source>
        <translation>La prueba está llena: no queda sitio para otra etiqueta. Elija Etiquetado terminado para conservar las etiquetas colocadas hasta ahora.</translation>
    </message>
    <message>
        <source>There is no room left in the test for this labelling question (%1 items), so it has not been stored. Its labels stay as they are.</source>
        <translation>No queda sitio en la prueba para esta pregunta de etiquetado (%1 elementos), así que no se ha guardado. Sus etiquetas siguen como están.</translation>
    </message>
</context>
<context>
    <name>LabelRecord</name>
    <message>
        <source>The labelling question has %1 labels; at most 12 can be asked.</source>
        <translation>La pregunta de etiquetado tiene %1 etiquetas; se pueden preguntar 12 como máximo.</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>System</source>
        <extracomment>In the list of languages: Quizmo speaks the desktop&apos;s language.</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language changes when Quizmo is next started.</source>
        <translation>El idioma cambia la próxima vez que se inicie Quizmo.</translation>
    </message>
</context>
<context>
    <name>LessonBoardModel</name>
    <message>
        <source>Working</source>
        <translation>Trabajando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Handed in</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Desk away</source>
        <translation>Puesto ausente</translation>
    </message>
    <message>
        <source>Question %1: not answered yet</source>
        <translation>Pregunta %1: aún sin responder</translation>
    </message>
    <message>
        <source>Question %1: right</source>
        <translation>Pregunta %1: correcta</translation>
    </message>
    <message>
        <source>Question %1: wrong, %2 of %3 marks</source>
        <translation>Pregunta %1: incorrecta, %2 de %3 puntos</translation>
    </message>
    <message>
        <source>Question %1: wrong</source>
        <translation>Pregunta %1: incorrecta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Pregunta %1: %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Handed in at the limit</source>
        <translation>Entregado al límite</translation>
    </message>
    <message>
        <source>Question %1: not asked of this pupil</source>
        <translation>Pregunta %1: no se le hizo a este alumno</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>quedan %1, en pausa</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
</context>
<context>
    <name>LessonCommands</name>
    <message>
        <source>The test cannot be handed out: the picture &quot;%1&quot; of a labelling question cannot be loaded (%2).</source>
        <translation>No se puede repartir la prueba: no se puede cargar la imagen «%1» de una pregunta de etiquetas (%2).</translation>
    </message>
    <message>
        <source>The test has no questions to hand out.</source>
        <translation>La prueba no tiene preguntas que repartir.</translation>
    </message>
    <message>
        <source>Hand Out Test</source>
        <translation>Repartir la prueba</translation>
    </message>
    <message>
        <source>A test is handed out through the school&apos;s server, and none is set. In Tools &gt; Settings..., tick &quot;Also send results to a PostgreSQL server&quot; and write the server with a teacher&apos;s login (one the school&apos;s IT person has given the role quizmo_teacher).</source>
        <translation>Una prueba se reparte a través del servidor del centro, y no hay ninguno configurado. En Herramientas &gt; Configuración..., marque «Enviar también los resultados a un servidor PostgreSQL» y escriba el servidor con un usuario de profesor (uno al que el informático del centro haya dado el rol quizmo_teacher).</translation>
    </message>
    <message>
        <source>The test was not handed out: the school&apos;s server cannot be reached.

%1</source>
        <translation>La prueba no se ha repartido: no se puede acceder al servidor del centro.

%1</translation>
    </message>
    <message>
        <source>The login set for the school&apos;s server (%1) may not hand out tests: it is not a teacher&apos;s. In Tools &gt; Settings..., write the server with a teacher&apos;s login (one the school&apos;s IT person has given the role quizmo_teacher).</source>
        <translation>El usuario configurado para el servidor del centro (%1) no puede repartir pruebas: no es de un profesor. En Herramientas &gt; Configuración..., escriba el servidor con un usuario de profesor (uno al que el informático del centro haya dado el rol quizmo_teacher).</translation>
    </message>
    <message>
        <source>The test was not handed out.

%1</source>
        <translation>La prueba no se ha repartido.

%1</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lecciones</translation>
    </message>
    <message>
        <source>Lessons are kept on the school&apos;s server, and none is set. In Tools &gt; Settings..., tick &quot;Also send results to a PostgreSQL server&quot; and write the server with a teacher&apos;s login.</source>
        <translation>Las lecciones se guardan en el servidor del centro, y no hay ninguno indicado. En Herramientas &gt; Configuración..., marque «Enviar también los resultados a un servidor PostgreSQL» e indique el servidor con el usuario de un profesor.</translation>
    </message>
    <message>
        <source>The lessons could not be read from the school&apos;s server.

%1</source>
        <translation>No se pudieron leer las lecciones del servidor del centro.

%1</translation>
    </message>
</context>
<context>
    <name>LessonDesk</name>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>You were taking &quot;%1&quot; as %2 when Quizmo stopped. Go on at question %3?</source>
        <translation>Estabas haciendo «%1» como %2 cuando Quizmo se detuvo. ¿Continuar en la pregunta %3?</translation>
    </message>
    <message>
        <source>&amp;Go On</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Más &amp;tarde</translation>
    </message>
    <message>
        <source>%1 has handed out &quot;%2&quot;. Take it now?</source>
        <translation>%1 ha repartido «%2». ¿Hacerla ahora?</translation>
    </message>
    <message>
        <source>&amp;Take It</source>
        <translation>&amp;Hacerla</translation>
    </message>
    <message>
        <source>Join Lesson</source>
        <translation>Unirse a una lección</translation>
    </message>
    <message>
        <source>Lessons come through the school&apos;s server to the desks of a class or room. Set the server and this desk&apos;s class or room in Tools &gt; Settings...</source>
        <translation>Las lecciones llegan a través del servidor de la escuela a los equipos de una clase o un aula. Indica el servidor y la clase o el aula de este equipo en Herramientas &gt; Configuración...</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be joined now: %2</source>
        <translation>No se puede unir a la lección «%1» ahora: %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be reached now: %2</source>
        <translation>La lección «%1» no está accesible ahora: %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be taken up again: %2</source>
        <translation>La lección «%1» no se puede retomar: %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has been closed.</source>
        <translation>La lección «%1» se ha cerrado.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be put up on this desk: %2</source>
        <translation>La lección «%1» no se puede mostrar en este equipo: %2</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be joined: %2</source>
        <translation>No se puede unir a la lección «%1»: %2</translation>
    </message>
</context>
<context>
    <name>LessonServer</name>
    <message>
        <source>The server (%1) cannot run lessons now: %2</source>
        <translation>El servidor (%1) no puede llevar clases ahora: %2</translation>
    </message>
    <message>
        <source>The login %1 may not do this on the server (%2).</source>
        <translation>El usuario %1 no puede hacer esto en el servidor (%2).</translation>
    </message>
    <message>
        <source>Its answer could not be read.</source>
        <translation>No se pudo leer su respuesta.</translation>
    </message>
</context>
<context>
    <name>LessonSession</name>
    <message>
        <source>Answers marked by the school&apos;s server: %1. Answers kept on this desk until the server is back: %2.</source>
        <translation>Respuestas corregidas por el servidor de la escuela: %1. Respuestas guardadas en este equipo hasta que vuelva el servidor: %2.</translation>
    </message>
    <message>
        <source>The teacher has paused the lesson.</source>
        <translation>El profesor ha pausado la lección.</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Answer kept</source>
        <translation>Respuesta guardada</translation>
    </message>
    <message>
        <source>Your answers are handed in.</source>
        <translation>Tus respuestas se han entregado.</translation>
    </message>
    <message>
        <source>The time was up.</source>
        <translation>Se acabó el tiempo.</translation>
    </message>
    <message>
        <source>The teacher has closed the lesson.</source>
        <translation>El profesor ha cerrado la lección.</translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>Lesson</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Class or room: %1</source>
        <translation>Clase o aula: %1</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>&amp;Close Lesson</source>
        <translation>&amp;Cerrar la sesión</translation>
    </message>
    <message>
        <source>Closing the lesson...</source>
        <translation>Cerrando la sesión...</translation>
    </message>
    <message>
        <source>The lesson is open: the desks of this class or room can take it.</source>
        <translation>La sesión está abierta: los puestos de esta clase o aula pueden hacerla.</translation>
    </message>
    <message>
        <source>The lesson is closed.</source>
        <translation>La sesión está cerrada.</translation>
    </message>
    <message>
        <source>Joined: %1. Finished: %2.</source>
        <translation>Unidos: %1. Terminado: %2.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. The table shows what it said last.</source>
        <translation>No se puede acceder al servidor del centro. La tabla muestra lo último que dijo.</translation>
    </message>
    <message>
        <source>The pupils could not be read from the school&apos;s server: %1 The table shows what it said last.</source>
        <translation>No se han podido leer los alumnos del servidor del centro: %1 La tabla muestra lo último que dijo.</translation>
    </message>
    <message>
        <source>Close Lesson</source>
        <translation>Cerrar la sesión</translation>
    </message>
    <message>
        <source>Close the lesson &quot;%1&quot;? Desks still working hand in what they have answered, and no more answers are taken.</source>
        <translation>¿Cerrar la sesión «%1»? Los puestos que aún trabajan entregan lo que han respondido, y no se aceptan más respuestas.</translation>
    </message>
    <message>
        <source>The lesson could not be closed: %1

It is still open.</source>
        <translation>No se ha podido cerrar la sesión: %1

Sigue abierta.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; is still open. Close it now, so that the desks still working hand in what they have answered, or keep it running for the desks without this window?</source>
        <translation>La sesión «%1» sigue abierta. ¿Cerrarla ahora, para que los puestos que aún trabajan entreguen lo que han respondido, o dejarla en marcha para los puestos sin esta ventana?</translation>
    </message>
    <message>
        <source>Close the &amp;Lesson</source>
        <translation>&amp;Cerrar la sesión</translation>
    </message>
    <message>
        <source>&amp;Keep It Running</source>
        <translation>&amp;Dejarla en marcha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Elegida</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>none answered</source>
        <translation>ninguna respuesta</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none chosen: %1</source>
        <translation>ninguna elegida: %1</translation>
    </message>
    <message>
        <source>&amp;Pause All</source>
        <translation>&amp;Pausar todo</translation>
    </message>
    <message>
        <source>+5 Minutes for This P&amp;upil</source>
        <translation>+5 minutos para este al&amp;umno</translation>
    </message>
    <message>
        <source>+5 Minutes for &amp;Everyone</source>
        <translation>+5 minutos para &amp;todos</translation>
    </message>
    <message>
        <source>Print Pupil&apos;s &amp;Test...</source>
        <translation>Imprimir la prueba del &amp;alumno...</translation>
    </message>
    <message>
        <source>Class &amp;Results</source>
        <translation>Resultados de la c&amp;lase</translation>
    </message>
    <message>
        <source>The lesson is paused: no desk can answer and the clocks stand until you resume it.</source>
        <translation>La sesión está en pausa: ningún puesto puede responder y los relojes se detienen hasta que la reanude.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>The lesson could not be paused: %1</source>
        <translation>No se pudo pausar la sesión: %1</translation>
    </message>
    <message>
        <source>The lesson could not be resumed: %1</source>
        <translation>No se pudo reanudar la sesión: %1</translation>
    </message>
    <message>
        <source>The extra time could not be given: %1</source>
        <translation>No se pudo dar el tiempo extra: %1</translation>
    </message>
    <message>
        <source>Print Pupil&apos;s Test</source>
        <translation>Imprimir la prueba del alumno</translation>
    </message>
    <message>
        <source>The pupil&apos;s test could not be read from the school&apos;s server: %1</source>
        <translation>No se pudo leer la prueba del alumno en el servidor de la escuela: %1</translation>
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
        <translation>Lecciones</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Class or room</source>
        <translation>Clase o aula</translation>
    </message>
    <message>
        <source>Handed out</source>
        <translation>Repartida</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
</context>
<context>
    <name>LoadTestDialog</name>
    <message>
        <source>Load Test</source>
        <translation>Cargar prueba</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No test is selected.

Choose a test from the list, then press OK.</source>
        <translation>No hay ninguna prueba seleccionada.

Elija una prueba de la lista y pulse Aceptar.</translation>
    </message>
    <message>
        <source>Quizmo could not read the test &quot;%1&quot;.

%2</source>
        <translation>Quizmo no pudo leer la prueba «%1».

%2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Direct Question</source>
        <translation>Pregunta directa</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Opción múltiple</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Etiquetado</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Iniciar prueba</translation>
    </message>
    <message>
        <source>Save Test</source>
        <translation>Guardar prueba</translation>
    </message>
    <message>
        <source>A test named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Ya existe una prueba llamada «%1». ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The test has been changed on disk since it was opened. Overwrite it?</source>
        <translation>La prueba ha cambiado en el disco desde que se abrió. ¿Sobrescribirla?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Quizmo could not save the test as &quot;%1&quot;.

%2

The test is still in memory, and any file of that name is as it was.</source>
        <translation>Quizmo no pudo guardar la prueba como «%1».

%2

La prueba sigue en memoria, y cualquier archivo con ese nombre sigue como estaba.</translation>
    </message>
    <message>
        <source>Load Test</source>
        <translation>Cargar prueba</translation>
    </message>
    <message>
        <source>Quizmo could not read the test &quot;%1&quot;.

%2</source>
        <translation>Quizmo no pudo leer la prueba «%1».

%2</translation>
    </message>
    <message>
        <source>Quizmo</source>
        <translation>Quizmo</translation>
    </message>
    <message>
        <source>Save changes to the test?</source>
        <translation>¿Guardar los cambios de la prueba?</translation>
    </message>
    <message>
        <source>Quizmo found unsaved work from %1. Restore it?</source>
        <translation>Quizmo encontró trabajo sin guardar del %1. ¿Restaurarlo?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Quizmo - New Test</source>
        <translation>Quizmo - Nueva prueba</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Nueva pregunta</translation>
    </message>
    <message>
        <source>&amp;Direct Question</source>
        <translation>Pregunta &amp;directa</translation>
    </message>
    <message>
        <source>&amp;Multiple Choice</source>
        <translation>&amp;Opción múltiple</translation>
    </message>
    <message>
        <source>&amp;Labelling</source>
        <translation>&amp;Etiquetado</translation>
    </message>
    <message>
        <source>&amp;Run Test</source>
        <translation>&amp;Iniciar prueba</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Edit Questions...</source>
        <translation>&amp;Editar preguntas...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>&amp;Review Last Run...</source>
        <translation>Re&amp;visar último intento...</translation>
    </message>
    <message>
        <source>Re&amp;sults...</source>
        <translation>Re&amp;sultados...</translation>
    </message>
    <message>
        <source>Finished &amp;Labelling</source>
        <translation>&amp;Etiquetado terminado</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>&amp;Detener prueba</translation>
    </message>
    <message>
        <source>Test Full</source>
        <translation>Prueba llena</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.

This question has not been added. The questions already in the test are kept.</source>
        <translation>La prueba está llena: no queda sitio para otra pregunta.

Esta pregunta no se ha añadido. Las preguntas que ya están en la prueba se conservan.</translation>
    </message>
    <message>
        <source>&amp;Open Test...</source>
        <translation>&amp;Abrir prueba...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Tests</source>
        <translation>Pruebas &amp;recientes</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Con&amp;figuración...</translation>
    </message>
    <message>
        <source>&amp;About Quizmo</source>
        <translation>Acerca &amp;de Quizmo</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Abrir prueba</translation>
    </message>
    <message>
        <source>Tests (*.tst)</source>
        <translation>Pruebas (*.tst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>Recent Tests</source>
        <translation>Pruebas recientes</translation>
    </message>
    <message>
        <source>The test &quot;%1&quot; is no longer there, so it has been taken off the list.</source>
        <translation>La prueba «%1» ya no existe, así que se ha quitado de la lista.</translation>
    </message>
    <message>
        <source>About Quizmo</source>
        <translation>Acerca de Quizmo</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quizmo %1&lt;/h3&gt;&lt;p&gt;Make short tests of direct, multiple-choice and labelling questions, and take them.&lt;/p&gt;&lt;p&gt;Built with Qt %2 (running on Qt %3).&lt;/p&gt;&lt;p&gt;Quizmo is free software under the GNU General Public License, version 3 or any later version.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quizmo %1&lt;/h3&gt;&lt;p&gt;Crea pruebas cortas de preguntas directas, de opción múltiple y de etiquetado, y hazlas.&lt;/p&gt;&lt;p&gt;Compilado con Qt %2 (funciona con Qt %3).&lt;/p&gt;&lt;p&gt;Quizmo es software libre bajo la Licencia Pública General de GNU, versión 3 o cualquier versión posterior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Class Results...</source>
        <translation>Resultados de la &amp;clase...</translation>
    </message>
    <message>
        <source>Quizmo cannot keep a copy of the unsaved work against a crash: %1

The work itself is safe in the window until Quizmo is closed; save the test to keep it.</source>
        <translation>Quizmo no puede guardar una copia del trabajo sin guardar por si se produce un fallo: %1

El trabajo en sí está a salvo en la ventana hasta que se cierre Quizmo; guarde la prueba para conservarlo.</translation>
    </message>
    <message>
        <source>&amp;Hand Out Test...</source>
        <translation>Repar&amp;tir la prueba...</translation>
    </message>
    <message>
        <source>&amp;Join Lesson...</source>
        <translation>&amp;Unirse a una lección...</translation>
    </message>
    <message>
        <source>&amp;Lessons...</source>
        <translation>&amp;Lecciones...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key, which must differ from those of Discard and Cancel.</extracomment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key.</extracomment>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button of the question about unsaved changes; &amp; marks its access key.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <source>an answer&apos;s grade %1 is no grade from -100 to 100</source>
        <translation>la calificación %1 de una respuesta no es una calificación de -100 a 100</translation>
    </message>
    <message>
        <source>a picture in its text is left out</source>
        <translation>se omite una imagen de su texto</translation>
    </message>
    <message>
        <source>a multiple-answer question (more than one choice may be chosen)</source>
        <translation>una pregunta de respuesta múltiple (se puede elegir más de una opción)</translation>
    </message>
    <message>
        <source>a picture in a choice is left out</source>
        <translation>se omite una imagen de una opción</translation>
    </message>
    <message>
        <source>neither true nor false is worth full marks</source>
        <translation>ni verdadero ni falso vale la puntuación completa</translation>
    </message>
    <message>
        <source>a labelling question without a picture</source>
        <translation>una pregunta de etiquetado sin imagen</translation>
    </message>
    <message>
        <source>its picture cannot be read from the file</source>
        <translation>su imagen no se puede leer del archivo</translation>
    </message>
    <message>
        <source>a labelling question without places for labels</source>
        <translation>una pregunta de etiquetado sin lugares para etiquetas</translation>
    </message>
    <message>
        <source>%1 places for labels; a labelling question holds at most 12</source>
        <translation>%1 lugares para etiquetas; una pregunta de etiquetado tiene como máximo 12</translation>
    </message>
    <message>
        <source>its question text is not kept (a labelling question shows its picture alone)</source>
        <translation>no se conserva el texto de su pregunta (una pregunta de etiquetado muestra solo su imagen)</translation>
    </message>
    <message>
        <source>a drop zone takes an item the question does not have</source>
        <translation>una zona de colocación recibe un elemento que la pregunta no tiene</translation>
    </message>
    <message>
        <source>the items dragged onto its picture are pictures, which cannot be typed as labels</source>
        <translation>los elementos arrastrados a su imagen son imágenes, que no se pueden escribir como etiquetas</translation>
    </message>
    <message>
        <source>a drop zone&apos;s place cannot be read</source>
        <translation>no se puede leer el lugar de una zona de colocación</translation>
    </message>
    <message>
        <source>a place takes a marker the question does not have</source>
        <translation>un lugar recibe un marcador que la pregunta no tiene</translation>
    </message>
    <message>
        <source>a marker&apos;s place cannot be read</source>
        <translation>no se puede leer el lugar de un marcador</translation>
    </message>
    <message>
        <source>markers with no place are left out: %1</source>
        <translation>se omiten los marcadores sin lugar: %1</translation>
    </message>
    <message>
        <source>a description, with nothing to answer</source>
        <translation>una descripción, sin nada que responder</translation>
    </message>
    <message>
        <source>an essay question, which a person must mark</source>
        <translation>una pregunta de ensayo, que debe calificar una persona</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>una pregunta numérica</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>una pregunta de emparejamiento</translation>
    </message>
    <message>
        <source>an embedded answers (cloze) question</source>
        <translation>una pregunta de respuestas incrustadas (cloze)</translation>
    </message>
    <message>
        <source>a question of type %1, which a test cannot hold</source>
        <translation>una pregunta de tipo %1, que una prueba no puede contener</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>pregunta %1</translation>
    </message>
    <message>
        <source>The file is not well-formed XML: line %1, column %2: %3</source>
        <translation>El archivo no es XML bien formado: línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>The file holds no XML element.</source>
        <translation>El archivo no contiene ningún elemento XML.</translation>
    </message>
    <message>
        <source>The file is no Moodle XML question file: its outer element is &lt;%1&gt;, not &lt;quiz&gt;.</source>
        <translation>El archivo no es un archivo de preguntas Moodle XML: su elemento exterior es &lt;%1&gt;, no &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>no choice is marked right, and Moodle needs one worth full marks</source>
        <translation>ninguna opción está marcada como correcta, y Moodle necesita una con la puntuación completa</translation>
    </message>
    <message>
        <source>a multiple-choice question with one choice; Moodle asks for at least two when it is edited there</source>
        <translation>una pregunta de opción múltiple con una sola opción; Moodle pide al menos dos cuando se edita allí</translation>
    </message>
    <message>
        <source>a labelling question without a picture, which Moodle&apos;s labelling questions are built on</source>
        <translation>una pregunta de etiquetado sin imagen, en la que se basan las preguntas de etiquetado de Moodle</translation>
    </message>
    <message>
        <source>its picture %1 cannot be read</source>
        <translation>no se puede leer su imagen %1</translation>
    </message>
    <message>
        <source>label %1 has no text, which Moodle cannot offer to drag; left out</source>
        <translation>la etiqueta %1 no tiene texto, que Moodle no puede ofrecer para arrastrar; se omite</translation>
    </message>
    <message>
        <source>a labelling question without labels to drag</source>
        <translation>una pregunta de etiquetado sin etiquetas que arrastrar</translation>
    </message>
    <message>
        <source>its picture is %1 × %2 pixels; Moodle shrinks pictures larger than %3 × %4, and the labels&apos; places then no longer match it</source>
        <translation>su imagen mide %1 × %2 píxeles; Moodle reduce las imágenes mayores de %3 × %4, y entonces los lugares de las etiquetas ya no coinciden</translation>
    </message>
    <message>
        <source>characters that XML cannot hold are written as �</source>
        <translation>los caracteres que XML no admite se escriben como �</translation>
    </message>
    <message>
        <source>its picture is no BMP, PNG, JPEG or GIF picture</source>
        <translation>su imagen no es una imagen BMP, PNG, JPEG ni GIF</translation>
    </message>
    <message>
        <source>The file is not well-formed XML: line %1, column %2: the bytes there are not UTF-8.</source>
        <translation>El archivo no es XML bien formado: línea %1, columna %2: los bytes de ese punto no son UTF-8.</translation>
    </message>
    <message>
        <source>its text had content that was left out: a reference to an outside entity, which Quizmo does not read</source>
        <translation>su texto tenía contenido que se ha omitido: una referencia a una entidad externa, que Quizmo no lee</translation>
    </message>
    <message>
        <source>The file is not read: its document type declares an entity that holds markup, which no question file has.</source>
        <translation>El archivo no se lee: su tipo de documento declara una entidad que contiene marcado, algo que ningún archivo de preguntas tiene.</translation>
    </message>
    <message>
        <source>The file is not read: its references to the entities it declares could come to more than %1 million characters, which no question file has.</source>
        <translation>El archivo no se lee: sus referencias a las entidades que declara podrían sumar más de %1 millones de caracteres, algo que ningún archivo de preguntas tiene.</translation>
    </message>
    <message>
        <source>The file is not read: the element on line %1 has more than %2 attributes, which no question file has.</source>
        <translation>El archivo no se lee: el elemento de la línea %1 tiene más de %2 atributos, algo que ningún archivo de preguntas tiene.</translation>
    </message>
</context>
<context>
    <name>PercentChartView</name>
    <message>
        <source>%1: percentage over time</source>
        <translation>%1: porcentaje a lo largo del tiempo</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>too large to show (%1 × %2 pixels)</source>
        <translation>demasiado grande para mostrarla (%1 × %2 píxeles)</translation>
    </message>
    <message>
        <source>damaged, or of a kind Quizmo cannot show</source>
        <translation>dañada, o de un tipo que Quizmo no puede mostrar</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrada</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>New Test</source>
        <translation>Nueva prueba</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimir %1</translation>
    </message>
    <message>
        <source>Test sheet</source>
        <translation>Hoja de la prueba</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Solucionario</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Hoja:</translation>
    </message>
    <message>
        <source>%1 - answer key</source>
        <translation>%1 - solucionario</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>Printing stopped: %1.</source>
        <translation>Impresión detenida: %1.</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>The file is neither Moodle XML (ending in .xml) nor GIFT (ending in .gift or .txt).</source>
        <translation>El archivo no es Moodle XML (terminado en .xml) ni GIFT (terminado en .gift o .txt).</translation>
    </message>
    <message>
        <source>It would take %1 bytes as a file, and Quizmo imports files of %2 bytes at the most.</source>
        <translation>Como archivo ocuparía %1 bytes, y Quizmo importa archivos de %2 bytes como máximo.</translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <source>The direct question is cut short by the end of the test.</source>
        <translation>La pregunta directa queda cortada por el final de la prueba.</translation>
    </message>
    <message>
        <source>The multiple-choice question is cut short by the end of the test.</source>
        <translation>La pregunta de opción múltiple queda cortada por el final de la prueba.</translation>
    </message>
    <message>
        <source>The labelling question is cut short by the end of the test.</source>
        <translation>La pregunta de etiquetado queda cortada por el final de la prueba.</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Option1</source>
        <extracomment>The design&apos;s placeholder caption of a choice, never seen in a run (each choice replaces it): keep it as it is.</extracomment>
        <translation>Option1</translation>
    </message>
    <message>
        <source>Question area</source>
        <translation>Zona de la pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Etiqueta %1</translation>
    </message>
</context>
<context>
    <name>QuestionsModel</name>
    <message>
        <source>Direct question</source>
        <translation>Pregunta directa</translation>
    </message>
    <message>
        <source>Multiple-choice question</source>
        <translation>Pregunta de opción múltiple</translation>
    </message>
    <message>
        <source>Labelling question</source>
        <translation>Pregunta de etiquetado</translation>
    </message>
    <message>
        <source>Unreadable record</source>
        <translation>Registro ilegible</translation>
    </message>
    <message>
        <source>(no picture)</source>
        <translation>(sin imagen)</translation>
    </message>
    <message>
        <source>(no choice marked right)</source>
        <translation>(ninguna opción marcada como correcta)</translation>
    </message>
    <message>
        <source>Text between questions: %1</source>
        <translation>Texto entre preguntas: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Puntos</translation>
    </message>
</context>
<context>
    <name>QuestionsWindow</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Make a new question after the one chosen</source>
        <translation>Crear una pregunta nueva después de la elegida</translation>
    </message>
    <message>
        <source>&amp;Direct Question...</source>
        <translation>Pregunta &amp;directa...</translation>
    </message>
    <message>
        <source>&amp;Multiple Choice...</source>
        <translation>&amp;Opción múltiple...</translation>
    </message>
    <message>
        <source>&amp;Labelling (placed on the main window)</source>
        <translation>&amp;Etiquetado (colocado en la ventana principal)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>Change the question (Enter)</source>
        <translation>Cambiar la pregunta (Intro)</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>Du&amp;plicar</translation>
    </message>
    <message>
        <source>Copy the question (Ctrl+D)</source>
        <translation>Copiar la pregunta (Ctrl+D)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Delete the question (Delete)</source>
        <translation>Eliminar la pregunta (Supr)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move the question up (Ctrl+Up)</source>
        <translation>Subir la pregunta (Ctrl+Arriba)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Move the question down (Ctrl+Down)</source>
        <translation>Bajar la pregunta (Ctrl+Abajo)</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>Des&amp;hacer</translation>
    </message>
    <message>
        <source>Undo the last change (Ctrl+Z)</source>
        <translation>Deshacer el último cambio (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo what was undone (Ctrl+Y)</source>
        <translation>Rehacer lo deshecho (Ctrl+Y)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the window, keeping the changes (Esc)</source>
        <translation>Cerrar la ventana conservando los cambios (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 marks possible; %2 of the test&apos;s %3 items used.</source>
        <translation>; %1 puntos posibles; %2 de los %3 elementos de la prueba usados.</translation>
    </message>
    <message>
        <source>An unreadable record cannot be edited; it can be deleted or moved.</source>
        <translation>Un registro ilegible no se puede editar; se puede eliminar o mover.</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message>
        <source>Results History</source>
        <translation>Historial de resultados</translation>
    </message>
    <message>
        <source>The results history &quot;%1&quot; was damaged. It has been kept as &quot;%2&quot;, and a new history was started.</source>
        <translation>El historial de resultados «%1» estaba dañado. Se ha guardado como «%2» y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>Quizmo could not store this run in the results history &quot;%1&quot;.

%2

The run is kept in memory and goes into the history with the next run that ends once the history can be written; runs not stored by the time Quizmo is closed are lost.</source>
        <translation>Quizmo no pudo guardar este intento en el historial de resultados «%1».

%2

El intento se conserva en memoria y pasará al historial con el siguiente intento que termine cuando se pueda escribir el historial; los intentos no guardados al cerrar Quizmo se pierden.</translation>
    </message>
    <message>
        <source>Quizmo could not read the results history &quot;%1&quot;.

%2</source>
        <translation>Quizmo no pudo leer el historial de resultados «%1».

%2</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Hacer la prueba</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>The results history cannot be read to count the runs waiting for the school&apos;s server: %1</source>
        <translation>No se puede leer el historial de resultados para contar los intentos que esperan al servidor del centro: %1</translation>
    </message>
    <message>
        <source>Every run has been sent to the school&apos;s server.</source>
        <translation>Todos los intentos se han enviado al servidor del centro.</translation>
    </message>
    <message>
        <source>1 run is waiting to be sent to the school&apos;s server.</source>
        <translation>1 intento espera a enviarse al servidor del centro.</translation>
    </message>
    <message>
        <source>%1 runs are waiting to be sent to the school&apos;s server.</source>
        <translation>%1 intentos esperan a enviarse al servidor del centro.</translation>
    </message>
    <message>
        <source>No server is set.</source>
        <translation>No hay ningún servidor configurado.</translation>
    </message>
    <message>
        <source>The last try failed: %1</source>
        <translation>El último intento falló: %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Quizmo could not write to the results history &quot;%1&quot;.

%2</source>
        <translation>Quizmo no pudo escribir en el historial de resultados «%1».

%2</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) refused by the server, kept on this desk:</source>
        <translation>
            <numerusform>%n intento rechazado por el servidor, guardado en este puesto:</numerusform>
            <numerusform>%n intentos rechazados por el servidor, guardados en este puesto:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %2, %3: %4</source>
        <translation>%1 de %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>It was written by a newer version of Quizmo (schema %1), which this one cannot write to.</source>
        <translation>Lo escribió una versión más reciente de Quizmo (esquema %1), en la que esta no puede escribir.</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; cannot be made.</source>
        <translation>No se puede crear su carpeta «%1».</translation>
    </message>
    <message>
        <source>It is damaged, and it could not be renamed to &quot;%1&quot;.</source>
        <translation>Está dañado y no se pudo renombrar como «%1».</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The disk could not be written or read; it may be full, or taken away.</source>
        <translation>No se pudo escribir ni leer en el disco; quizá esté lleno o se haya quitado.</translation>
    </message>
    <message>
        <source>The history can be read but not written (it is read-only).</source>
        <translation>El historial se puede leer pero no escribir (es de solo lectura).</translation>
    </message>
    <message>
        <source>The file cannot be opened or made: check that its folder exists and that you may write there.</source>
        <translation>No se puede abrir ni crear el archivo: compruebe que su carpeta existe y que puede escribir en ella.</translation>
    </message>
    <message>
        <source>Another program is using the history; try again in a moment.</source>
        <translation>Otro programa está usando el historial; inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>The file is damaged, or is no results history.</source>
        <translation>El archivo está dañado, o no es un historial de resultados.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Prueba:</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>No se puede mostrar el gráfico: %1</translation>
    </message>
    <message>
        <source>Answers of the chosen run:</source>
        <translation>Respuestas del intento elegido:</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Todas las pruebas</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>nunca guardada</translation>
    </message>
    <message>
        <source>The answers cannot be read: %1</source>
        <translation>No se pueden leer las respuestas: %1</translation>
    </message>
    <message>
        <source>Answers of the run of %1:</source>
        <translation>Respuestas del intento del %1:</translation>
    </message>
    <message>
        <source>Choose a run to see its test&apos;s percentages over time</source>
        <translation>Elija un intento para ver los porcentajes de su prueba a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Possible</source>
        <translation>Posible</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Quizmo could not write &quot;%1&quot;.

%2</source>
        <translation>Quizmo no pudo escribir «%1».

%2</translation>
    </message>
    <message>
        <source>The results history is shown as it is but cannot be written: %1</source>
        <translation>El historial de resultados se muestra tal cual, pero no se puede escribir: %1</translation>
    </message>
    <message>
        <source>Send &amp;Now</source>
        <translation>Enviar a&amp;hora</translation>
    </message>
    <message>
        <source>&amp;Keep on This Desk Only</source>
        <translation>&amp;Guardar solo en este puesto</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>&amp;Retry Missed Questions</source>
        <translation>&amp;Repetir preguntas falladas</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>The run finished: %1 asked.</source>
        <translation>El intento terminó: %1 en total.</translation>
    </message>
    <message>
        <source>The run was stopped after %1.</source>
        <translation>El intento se detuvo después de %1.</translation>
    </message>
    <message>
        <source>Run the questions not fully right once more</source>
        <translation>Plantear de nuevo las preguntas que no estuvieron del todo bien</translation>
    </message>
    <message>
        <source>Every question asked was right</source>
        <translation>Todas las preguntas planteadas fueron correctas</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Alumno/a: %1</translation>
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
        <translation>Una nota habría llevado la puntuación por encima de 32767, el máximo que admite.</translation>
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
        <translation>Repetición, terminado</translation>
    </message>
    <message>
        <source>Retry, stopped</source>
        <translation>Repetición, detenido</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Possible</source>
        <translation>Posible</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal point of the percentages in the list of runs: &quot;,&quot; where a language writes 66,66667.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno/a</translation>
    </message>
</context>
<context>
    <name>RunView</name>
    <message>
        <source>The picture &quot;%1&quot; of a labelling question cannot be loaded.</source>
        <translation>No se puede cargar la imagen «%1» de una pregunta de etiquetado.</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Iniciar prueba</translation>
    </message>
    <message>
        <source>

The test ends here.</source>
        <translation>

La prueba termina aquí.</translation>
    </message>
    <message>
        <source>MARKS!!</source>
        <extracomment>The summary&apos;s caption at the end of a run, shouted as the program always has.</extracomment>
        <translation>¡¡PUNTOS!!</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>

The lesson ends here.</source>
        <translation>

La lección termina aquí.</translation>
    </message>
    <message>
        <source>Kept: it is marked when the server is back</source>
        <translation>Guardada: se corregirá cuando vuelva el servidor</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>The name cannot be a file name.</source>
        <translation>Ese nombre no puede ser un nombre de archivo.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1.</source>
        <translation>No se puede abrir el archivo: %1.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file is larger than Quizmo reads (%1 bytes at the most).</source>
        <translation>El archivo es mayor de lo que Quizmo lee (%1 bytes como máximo).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>The file cannot be created: %1.</source>
        <translation>No se puede crear el archivo: %1.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>No se puede escribir el archivo: %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Enter your Title here:</source>
        <translation>Escriba su título aquí:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; cannot be used: a title may not hold &quot;/&quot;, since the test is saved in the current folder, %2.</source>
        <translation>El título &quot;%1&quot; no se puede usar: un título no puede contener &quot;/&quot;, porque la prueba se guarda en la carpeta actual, %2.</translation>
    </message>
</context>
<context>
    <name>SchoolLock</name>
    <message>
        <source>Set by the school.</source>
        <translation>Fijado por el centro.</translation>
    </message>
</context>
<context>
    <name>ServerStore</name>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (on Debian: libqt6sql6-psql).</source>
        <translation>El controlador PostgreSQL de Qt no está instalado (en Debian: libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>Quizmo cannot connect to the server (%1): %2</source>
        <translation>Quizmo no puede conectarse al servidor (%1): %2</translation>
    </message>
    <message>
        <source>The server (%1) cannot take results: %2</source>
        <translation>El servidor (%1) no puede recibir resultados: %2</translation>
    </message>
    <message>
        <source>The server (%1) cannot be read: %2</source>
        <translation>No se puede leer el servidor (%1): %2</translation>
    </message>
    <message>
        <source>There is no such host.</source>
        <translation>Ese equipo no existe.</translation>
    </message>
    <message>
        <source>The host refused the connection: no PostgreSQL server is listening there.</source>
        <translation>El equipo rechazó la conexión: allí no escucha ningún servidor PostgreSQL.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The password is wrong (it comes from ~/.pgpass or a service file).</source>
        <translation>La contraseña es incorrecta (procede de ~/.pgpass o de un archivo de servicio).</translation>
    </message>
    <message>
        <source>No password was found for this login in ~/.pgpass (or a service file).</source>
        <translation>No se encontró ninguna contraseña para este usuario en ~/.pgpass (ni en un archivo de servicio).</translation>
    </message>
    <message>
        <source>The server has no such login.</source>
        <translation>El servidor no tiene ese usuario.</translation>
    </message>
    <message>
        <source>The server has no such database.</source>
        <translation>El servidor no tiene esa base de datos.</translation>
    </message>
    <message>
        <source>The server does not let this desk in (its pg_hba.conf).</source>
        <translation>El servidor no deja entrar a este puesto (su pg_hba.conf).</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>La conexión falló.</translation>
    </message>
    <message>
        <source>It holds a password, which Quizmo never takes from there: the password goes in ~/.pgpass.</source>
        <translation>Contiene una contraseña, que Quizmo nunca toma de ahí: la contraseña va en ~/.pgpass.</translation>
    </message>
    <message>
        <source>Quizmo is ending: the server is no longer waited for.</source>
        <translation>Quizmo se está cerrando: ya no se espera al servidor.</translation>
    </message>
    <message>
        <source>The server&apos;s connection string cannot be used: %1</source>
        <translation>La cadena de conexión del servidor no se puede usar: %1</translation>
    </message>
    <message>
        <source>Its Quizmo tables could not be made here: %1</source>
        <translation>Sus tablas de Quizmo no se pudieron crear aquí: %1</translation>
    </message>
    <message>
        <source>It has no Quizmo tables. Run data/postgresql/setup.sql on it.</source>
        <translation>No tiene tablas de Quizmo. Ejecute en él data/postgresql/setup.sql.</translation>
    </message>
    <message>
        <source>Its Quizmo tables are of an older Quizmo (schema %1). Run data/postgresql/setup.sql of this Quizmo on it.</source>
        <translation>Sus tablas de Quizmo son de un Quizmo anterior (esquema %1). Ejecute en él data/postgresql/setup.sql de este Quizmo.</translation>
    </message>
    <message>
        <source>The login %1 may not store runs on the server (%2): runs taken here are kept on this desk only. (A teacher&apos;s login reads the class&apos;s runs; a desk&apos;s login stores them.)</source>
        <translation>El usuario %1 no puede guardar intentos en el servidor (%2): los intentos hechos aquí se quedan solo en este puesto. (Un usuario de profesor lee los intentos de la clase; un usuario de puesto los guarda.)</translation>
    </message>
    <message>
        <source>Its Quizmo tables are of another version than this Quizmo&apos;s.</source>
        <translation>Sus tablas de Quizmo son de otra versión que la de este Quizmo.</translation>
    </message>
    <message>
        <source>It did not answer in time (another session holds what it needs, or it is overloaded).</source>
        <translation>No respondió a tiempo (otra sesión retiene lo que necesita, o está sobrecargado).</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Ask for the pupil&apos;s name before each run</source>
        <translation>Preguntar el &amp;nombre del alumno antes de cada intento</translation>
    </message>
    <message>
        <source>Also send results to a &amp;PostgreSQL server</source>
        <translation>Enviar también los resultados a un servidor &amp;PostgreSQL</translation>
    </message>
    <message>
        <source>A libpq connection string, &quot;host=... port=... dbname=... user=...&quot; or &quot;postgresql://user@host:port/dbname&quot;. The password comes from ~/.pgpass (or a service file), never from Quizmo.</source>
        <translation>Una cadena de conexión de libpq, «host=... port=... dbname=... user=...» o «postgresql://user@host:port/dbname». La contraseña viene de ~/.pgpass (o de un archivo de servicio), nunca de Quizmo.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>a server that cannot be read</source>
        <translation>un servidor que no se puede leer</translation>
    </message>
    <message>
        <source>QUIZMO_RESULTS_SERVER is set: runs are sent to %1 whatever is set here.</source>
        <translation>QUIZMO_RESULTS_SERVER está definido: los intentos se envían a %1, se configure lo que se configure aquí.</translation>
    </message>
    <message>
        <source>The server cannot be read: %1

Write it as &quot;host=... port=... dbname=... user=...&quot; or as &quot;postgresql://user@host:port/dbname&quot;.</source>
        <translation>No se puede leer el servidor: %1

Escríbalo como «host=... port=... dbname=... user=...» o como «postgresql://user@host:port/dbname».</translation>
    </message>
    <message>
        <source>Quizmo does not keep passwords. Leave the password out here and put it in the password file ~/.pgpass (one line, host:port:database:user:password, readable by you only), or in a libpq service file.</source>
        <translation>Quizmo no guarda contraseñas. Deje aquí fuera la contraseña y póngala en el archivo de contraseñas ~/.pgpass (una línea, host:puerto:base:usuario:contraseña, legible solo por usted) o en un archivo de servicio de libpq.</translation>
    </message>
    <message>
        <source>&amp;Test Connection</source>
        <translation>Probar la &amp;conexión</translation>
    </message>
    <message>
        <source>Send &amp;Now</source>
        <translation>Enviar a&amp;hora</translation>
    </message>
    <message>
        <source>&amp;Keep on This Desk Only</source>
        <translation>&amp;Guardar solo en este puesto</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Probando...</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar la conexión</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, a login that may both store runs and read the class&apos;s runs.</source>
        <translation>Conectado a %1 como %2, un usuario que puede guardar intentos y leer los de la clase.</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, a desk&apos;s login: runs taken here are stored there.</source>
        <translation>Conectado a %1 como %2, un usuario de puesto: los intentos hechos aquí se guardan allí.</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, a teacher&apos;s login: Class Results reads the class&apos;s runs there, and runs taken here are kept on this desk only.</source>
        <translation>Conectado a %1 como %2, un usuario de profesor: Resultados de la clase lee allí los intentos de la clase, y los intentos hechos aquí se quedan solo en este puesto.</translation>
    </message>
    <message>
        <source>Connected to %1 as %2, but this login may neither store runs nor read them: the school&apos;s IT person grants it quizmo_desk or quizmo_teacher.</source>
        <translation>Conectado a %1 como %2, pero este usuario no puede ni guardar ni leer intentos: el informático de la escuela le concede quizmo_desk o quizmo_teacher.</translation>
    </message>
    <message>
        <source>The class or room this desk is in, as the teacher names it when handing out a test: the desk is offered that class&apos;s lessons.</source>
        <translation>La clase o el aula de este puesto, tal como la nombra el profesor al repartir una prueba: al puesto se le ofrecen las sesiones de esa clase.</translation>
    </message>
    <message>
        <source>This desk&apos;s class or room:</source>
        <translation>Clase o aula de este puesto:</translation>
    </message>
    <message>
        <source>QUIZMO_ROOM is set: this desk is in %1 whatever is set here.</source>
        <translation>QUIZMO_ROOM está definido: este puesto está en %1, se configure lo que se configure aquí.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Makes and takes short tests. Tests are .tst files; one named on the command line is opened at start, and its folder becomes the current directory.</source>
        <translation>Crea y aplica pruebas cortas. Las pruebas son archivos .tst; la que se nombra en la línea de órdenes se abre al iniciar, y su carpeta pasa a ser la carpeta actual.</translation>
    </message>
    <message>
        <source>A test to open.</source>
        <translation>Una prueba que abrir.</translation>
    </message>
    <message>
        <source>quizmo: one test at a time, please (try --help).
</source>
        <translation>quizmo: una prueba cada vez, por favor (pruebe --help).
</translation>
    </message>
    <message>
        <source>Store this session&apos;s runs under &lt;name&gt; (by default, the account&apos;s full name).</source>
        <translation>Guardar los intentos de esta sesión a nombre de &lt;name&gt; (por defecto, el nombre completo de la cuenta).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>You got %1 marks out of a possible %2 marks!</source>
        <translation>Resultado: ¡%1 puntos de %2 posibles!</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal point of the summary&apos;s percentage (66.66667): &quot;,&quot; where a language writes 66,66667.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>You got %1 marks out of a possible %2 marks! thats %3%!</source>
        <extracomment>The run&apos;s summary, as the program has always worded it in English (&quot;thats&quot; included); %1 the marks got, %2 the marks possible, %3 the percentage with its digits as they are (66.66667).</extracomment>
        <translation>Resultado: ¡%1 puntos de %2 posibles! ¡Eso es un %3 %!</translation>
    </message>
</context>
<context>
    <name>TestEditor</name>
    <message>
        <source>The change has not been made: next to the unreadable record it would change where that record ends, and with it how the rest of the test reads.</source>
        <translation>No se ha hecho el cambio: junto al registro ilegible cambiaría dónde termina ese registro, y con ello cómo se lee el resto de la prueba.</translation>
    </message>
    <message>
        <source>A multiple-choice question has from 1 to 12 choices.</source>
        <translation>Una pregunta de opción múltiple tiene de 1 a 12 opciones.</translation>
    </message>
    <message>
        <source>A choice cannot read exactly &quot;%1&quot;: the test uses that text as a marker. Please type it differently.</source>
        <translation>Una opción no puede ser exactamente «%1»: la prueba usa ese texto como marcador. Escríbala de otra forma.</translation>
    </message>
    <message>
        <source>None of the choices is marked as the right one.</source>
        <translation>Ninguna opción está marcada como la correcta.</translation>
    </message>
    <message>
        <source>The number of choices, &quot;%1&quot;, does not match the %2 choices.</source>
        <translation>El número de opciones, «%1», no coincide con las %2 opciones.</translation>
    </message>
    <message>
        <source>A labelling question has at most 12 labels.</source>
        <translation>Una pregunta de etiquetado tiene como máximo 12 etiquetas.</translation>
    </message>
    <message>
        <source>An unreadable record cannot be edited.</source>
        <translation>Un registro ilegible no se puede editar.</translation>
    </message>
    <message>
        <source>The test is full: it cannot give any more marks.</source>
        <translation>La prueba está llena: no puede dar más puntos.</translation>
    </message>
    <message>
        <source>The marks possible would go below -32768.</source>
        <translation>Los puntos posibles bajarían de -32768.</translation>
    </message>
    <message>
        <source>There is no such question.</source>
        <translation>Esa pregunta no existe.</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for the question as it now stands.</source>
        <translation>La prueba está llena: no queda sitio para la pregunta tal como está ahora.</translation>
    </message>
    <message>
        <source>The test is full: there is no room in it for another question.</source>
        <translation>La prueba está llena: no queda sitio para otra pregunta.</translation>
    </message>
    <message>
        <source>There is no such place in the test.</source>
        <translation>Ese lugar no existe en la prueba.</translation>
    </message>
</context>
<context>
    <name>TestSheet</name>
    <message>
        <source>Write the label for each numbered box on the line with its number.</source>
        <translation>Escriba la etiqueta de cada recuadro numerado en la línea con su número.</translation>
    </message>
    <message>
        <source>This question has no picture.</source>
        <translation>Esta pregunta no tiene imagen.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Solucionario</translation>
    </message>
    <message>
        <source>No choice of this question is marked right.</source>
        <translation>Ninguna opción de esta pregunta está marcada como correcta.</translation>
    </message>
    <message>
        <source>This test has no questions.</source>
        <translation>Esta prueba no tiene preguntas.</translation>
    </message>
    <message>
        <source>Total: 1 mark</source>
        <translation>Total: 1 punto</translation>
    </message>
    <message>
        <source>Total: %1 marks</source>
        <translation>Total: %1 puntos</translation>
    </message>
    <message>
        <source>%1 – answer key</source>
        <translation>%1 – solucionario</translation>
    </message>
    <message>
        <source>page %1 could not be started</source>
        <translation>no se pudo empezar la página %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>no se pudo empezar el PDF</translation>
    </message>
    <message>
        <source>Picture %1: %2</source>
        <translation>Imagen %1: %2</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrada</translation>
    </message>
    <message>
        <source>(1 mark)</source>
        <translation>(1 punto)</translation>
    </message>
    <message>
        <source>(%1 marks)</source>
        <translation>(%1 puntos)</translation>
    </message>
</context>
<context>
    <name>TstFormat</name>
    <message>
        <source>The %1 line (line %2) is not a whole number: &quot;%3&quot;.</source>
        <extracomment>%1 names the line as the test file does, &quot;Score&quot; or &quot;Possible&quot; (never translated); %2 is its number, %3 what it holds.</extracomment>
        <translation>La línea %1 (línea %2) no es un número entero: «%3».</translation>
    </message>
    <message>
        <source>The %1 line (line %2) holds %3, outside the range -32768 to 32767.</source>
        <extracomment>%1 names the line as the test file does, &quot;Score&quot; or &quot;Possible&quot; (never translated); %2 is its number, %3 what it holds.</extracomment>
        <translation>La línea %1 (línea %2) contiene %3, fuera del intervalo de -32768 a 32767.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file holds binary data, not text.</source>
        <translation>El archivo contiene datos binarios, no texto.</translation>
    </message>
    <message>
        <source>The file is marked as UTF-8 text but line %1 holds bytes that are not UTF-8.</source>
        <translation>El archivo está marcado como texto UTF-8, pero la línea %1 contiene bytes que no son UTF-8.</translation>
    </message>
    <message>
        <source>The file holds more than %1 items: none of its first %2 lines is the end line (a line holding only &quot;|&quot;).</source>
        <translation>El archivo contiene más de %1 elementos: ninguna de sus primeras %2 líneas es la línea final (una línea que solo contiene «|»).</translation>
    </message>
    <message>
        <source>The file has no end line (a line holding only &quot;|&quot;).</source>
        <translation>El archivo no tiene línea final (una línea que solo contiene «|»).</translation>
    </message>
    <message>
        <source>The file ends after its end line: the Score line (line %1) is missing.</source>
        <translation>El archivo termina después de su línea final: falta la línea Score (línea %1).</translation>
    </message>
    <message>
        <source>The file ends after its Score line: the Possible line (line %1) is missing.</source>
        <translation>El archivo termina después de su línea Score: falta la línea Possible (línea %1).</translation>
    </message>
    <message>
        <source>The file is larger than a test can be (%1 bytes at the most).</source>
        <translation>El archivo es mayor de lo que puede ser una prueba (%1 bytes como máximo).</translation>
    </message>
    <message>
        <source>The title cannot be a file name.</source>
        <translation>El título no puede ser un nombre de archivo.</translation>
    </message>
    <message>
        <source>The test would take %1 bytes as a file, and Quizmo opens tests of %2 bytes at the most. Shorten or remove some questions.</source>
        <translation>La prueba ocuparía %1 bytes como archivo, y Quizmo abre pruebas de %2 bytes como máximo. Acorte o quite algunas preguntas.</translation>
    </message>
</context>
</TS>
