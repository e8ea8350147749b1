<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DayChart</name>
    <message numerus="yes">
        <source>%1: %n exercise(s)</source>
        <translation><numerusform>%1: %n exercise</numerusform><numerusform>%1: %n exercises</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n exercise(s) solved in the last %1 days</source>
        <translation><numerusform>%n exercise solved in the last %1 days</numerusform><numerusform>%n exercises solved in the last %1 days</numerusform></translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message numerus="yes">
        <source>%n exercise(s) wait to be sent to the class's server.</source>
        <translation><numerusform>%n exercise waits to be sent to the class's server.</numerusform><numerusform>%n exercises wait to be sent to the class's server.</numerusform></translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message numerus="yes">
        <source>Typical time per exercise: %n second(s)</source>
        <translation><numerusform>Typical time per exercise: %n second</numerusform><numerusform>Typical time per exercise: %n seconds</numerusform></translation>
    </message>
</context>
</TS>
