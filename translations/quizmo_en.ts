<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ClassResultsWindow</name>
    <message numerus="yes">
        <source>%n pupil(s)</source>
        <translation>
            <numerusform>%n pupil</numerusform>
            <numerusform>%n pupils</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n run</numerusform>
            <numerusform>%n runs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With only %n pupil(s), one pupil more or less moves these figures a lot: read them as hints, not verdicts.</source>
        <translation>
            <numerusform>With only %n pupil, one pupil more or less moves these figures a lot: read them as hints, not verdicts.</numerusform>
            <numerusform>With only %n pupils, one pupil more or less moves these figures a lot: read them as hints, not verdicts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n other choice(s))</source>
        <translation>
            <numerusform>(%n other choice)</numerusform>
            <numerusform>(%n other choices)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) who chose it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</source>
        <translation>
            <numerusform>%n pupil who chose it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</numerusform>
            <numerusform>%n pupils who chose it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) who gave it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</source>
        <translation>
            <numerusform>%n pupil who gave it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</numerusform>
            <numerusform>%n pupils who gave it will gain the question&apos;s marks; no one loses any. The server marks every attempt again.</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%n question(s) left out</source>
        <translation>
            <numerusform>%n question left out</numerusform>
            <numerusform>%n questions left out</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HandOutDialog</name>
    <message numerus="yes">
        <source>&quot;%1&quot;, %n question(s), goes to every desk of the class or room through the school&apos;s server. The server marks the answers; no desk sees a right answer.</source>
        <translation>
            <numerusform>&quot;%1&quot;, %n question, goes to every desk of the class or room through the school&apos;s server. The server marks the answers; no desk sees a right answer.</numerusform>
            <numerusform>&quot;%1&quot;, %n questions, goes to every desk of the class or room through the school&apos;s server. The server marks the answers; no desk sees a right answer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of the %n question(s)</source>
        <translation>
            <numerusform>of the %n question</numerusform>
            <numerusform>of the %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each pupil gets this many of the %n question(s)</source>
        <translation>
            <numerusform>Each pupil gets this many of the %n question</numerusform>
            <numerusform>Each pupil gets this many of the %n questions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsWindow</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message numerus="yes">
        <source>%n run(s) refused by the server, kept on this desk:</source>
        <translation>
            <numerusform>%n run refused by the server, kept on this desk:</numerusform>
            <numerusform>%n runs refused by the server, kept on this desk:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
</context>
</TS>
