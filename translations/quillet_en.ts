<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ChartView</name>
    <message numerus="yes">
        <source>%n station(s) on the sea; none selected</source>
        <translation>
            <numerusform>%n station on the sea; none selected</numerusform>
            <numerusform>%n stations on the sea; none selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Debrief</name>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln call</numerusform>
            <numerusform>%Ln calls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln talk spurt</numerusform>
            <numerusform>%Ln talk spurts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DebriefPage</name>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln call</numerusform>
            <numerusform>%Ln calls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln talk spurt</numerusform>
            <numerusform>%Ln talk spurts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstructorWindow</name>
    <message numerus="yes">
        <source>exercise %1 has %Ln problem(s)</source>
        <translation>
            <numerusform>exercise %1 has %Ln problem</numerusform>
            <numerusform>exercise %1 has %Ln problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%Ln call(s) lost: they came faster than the station could log them.</source>
        <translation>
            <numerusform>%Ln call lost: it came faster than the station could log it.</numerusform>
            <numerusform>%Ln calls lost: they came faster than the station could log them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>%Ln inject(s)</source>
        <translation>
            <numerusform>%Ln inject</numerusform>
            <numerusform>%Ln injects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln expectation(s)</source>
        <translation>
            <numerusform>%Ln expectation</numerusform>
            <numerusform>%Ln expectations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s) saved in %1</source>
        <translation>
            <numerusform>%Ln talk spurt saved in %1</numerusform>
            <numerusform>%Ln talk spurts saved in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln station(s)</source>
        <translation>
            <numerusform>%Ln station</numerusform>
            <numerusform>%Ln stations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message numerus="yes">
        <source>%Ln station(s)</source>
        <translation>
            <numerusform>%Ln station</numerusform>
            <numerusform>%Ln stations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln call</numerusform>
            <numerusform>%Ln calls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln talk spurt</numerusform>
            <numerusform>%Ln talk spurts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrafficModel</name>
    <message numerus="yes">
        <source>%Ln trainee(s) in range</source>
        <translation>
            <numerusform>%Ln trainee in range</numerusform>
            <numerusform>%Ln trainees in range</numerusform>
        </translation>
    </message>
</context>
</TS>
