<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>UserTexts</name>
    <message numerus="yes">
        <source>Strength: %n bits (%1)</source>
        <translation>
            <numerusform>Strength: %n bit (%1)</numerusform>
            <numerusform>Strength: %n bits (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Strength of these options: %n bits (%1)</source>
        <translation>
            <numerusform>Strength of these options: %n bit (%1)</numerusform>
            <numerusform>Strength of these options: %n bits (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows repeat an earlier one</source>
        <translation>
            <numerusform>%n row repeats an earlier one</numerusform>
            <numerusform>%n rows repeat an earlier one</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n passwords generated</source>
        <translation>
            <numerusform>%n password generated</numerusform>
            <numerusform>%n passwords generated</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln passwords saved to %1</source>
        <translation>
            <numerusform>%Ln password saved to %1</numerusform>
            <numerusform>%Ln passwords saved to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln passwords copied</source>
        <translation>
            <numerusform>%Ln password copied</numerusform>
            <numerusform>%Ln passwords copied</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorvane-cli</name>
    <message numerus="yes">
        <source>%2 takes at most %n characters, not &apos;%1&apos;</source>
        <translation>
            <numerusform>%2 takes at most %n character, not &apos;%1&apos;</numerusform>
            <numerusform>%2 takes at most %n characters, not &apos;%1&apos;</numerusform>
        </translation>
    </message>
</context>
</TS>
