<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Messages</name>
    <message>
        <source>Dial-Up Adapter Not Found on Your Computer!<byte value="xd"/>Please, Check your Network Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging turned On!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging turned Off<byte value="xd"/>You must restart computer before changes take affekt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging turned On<byte value="xd"/>You must restart your computer before changes take affekt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will clear whole Log.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Cleared.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
