<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>%n black</source>
        <comment>black key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n black</numerusform>
            <numerusform>%n black</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n white</source>
        <comment>white key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n white</numerusform>
            <numerusform>%n white</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n rows.</source>
        <comment>spoken; %1 is the level, %n its rows in play</comment>
        <translation>
            <numerusform>Level %1, %n row.</numerusform>
            <numerusform>Level %1, %n rows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes still possible</source>
        <comment>practice aids: %n codes (2 to 1296) agree with every scored row; room as for one code left</comment>
        <translation>
            <numerusform>%n code still possible</numerusform>
            <numerusform>%n codes still possible</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message numerus="yes">
        <source>Your entry was not saved. Another game held the Top 20 for more than %n seconds.</source>
        <translation>
            <numerusform>Your entry was not saved. Another game held the Top 20 for more than %n second.</numerusform>
            <numerusform>Your entry was not saved. Another game held the Top 20 for more than %n seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving the Top 20. Waiting for another game to finish saving, at most %n seconds.</source>
        <translation>
            <numerusform>Saving the Top 20. Waiting for another game to finish saving, at most %n second.</numerusform>
            <numerusform>Saving the Top 20. Waiting for another game to finish saving, at most %n seconds.</numerusform>
        </translation>
    </message>
</context>
</TS>
