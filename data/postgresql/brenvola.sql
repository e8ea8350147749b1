-- SPDX-License-Identifier: GPL-3.0-or-later
--
-- The record of a class's tutors on a PostgreSQL server. Run it once in
-- the class's database, as the database's owner (a superuser, or a role
-- with CREATEROLE), and again after a new version of the tutor: it is
-- idempotent, and keeps every row.
--
--     psql -v ON_ERROR_STOP=1 -d brenvola -f brenvola.sql
--
-- It makes two group roles:
--   brenvola_tutor    A class is a login role in it; the class's name is
--                     the role's name, and the computers of the class
--                     connect as it:
--                         create role "4b" login password '...' in role brenvola_tutor;
--   brenvola_teacher  A teacher is a login role in it, who reads every
--                     class:
--                         create role ms_ortiz login password '...' in role brenvola_teacher;
--
-- The tables are those of the record each computer keeps (pupils,
-- exercises, columns, settings), with a column `class` that the server
-- fills with the role that wrote the row, and row-level security that
-- holds a class to its own rows. The role is the one the computer logged
-- in as (session_user), not current_user: a class may SET ROLE to its
-- group brenvola_tutor, and stays the class it is.
--
-- What a class may do, and why:
--   pupils     read its own; add one; change the name (a pupil renamed on a
--              computer) and last_seen (the tutor says when a pupil
--              started). No DELETE: forgetting a pupil on a computer
--              forgets the pupil there only; the school's record stays
--              until the database's owner deletes the pupil (the
--              exercises and their columns go with the pupil).
--   exercises  read its own; add one, for a pupil of its own. Never
--              UPDATE or DELETE: what a pupil did stays as it was done.
--   columns    the same as exercises.
--   settings   read its own; add and change the value of a pupil's choice
--              (practice, language). No DELETE.
--   class_settings  read its own: what the teacher set for the class (Show
--              Answer allowed or not; Digits and Multipliers fixed or free),
--              which every tutor of the class applies. Never written by a
--              class.
-- A class never sees, adds or changes a row of another class: the policies
-- check `class = session_user` on reading and writing alike, so a class
-- can neither write a row in another's name nor hang an exercise on
-- another class's pupil.
-- A teacher reads every row of every class, and writes the classes'
-- settings and nothing else.
-- The owner of the tables (who ran this file) is not held by the policies.

set client_min_messages = warning;

-- The group roles, made once for the whole server.
do $$
begin
    if not exists (select from pg_roles where rolname = 'brenvola_tutor') then
        create role brenvola_tutor nologin;
    end if;
    if not exists (select from pg_roles where rolname = 'brenvola_teacher') then
        create role brenvola_teacher nologin;
    end if;
end
$$;

create table if not exists pupils (
    id bigint generated always as identity primary key,
    class text not null default session_user,
    name text not null check (name <> ''),
    last_seen timestamptz,
    unique (class, name)
);

create table if not exists exercises (
    -- Made by the computer that recorded the exercise (a UUID), so that an
    -- exercise sent twice is kept once.
    id text primary key,
    pupil bigint not null references pupils(id) on delete cascade,
    class text not null default session_user,
    -- The local time the exercise ended, as the computer wrote it (ISO 8601).
    ended text not null,
    multiplicand integer not null check (multiplicand between 0 and 9999),
    multiplier integer not null check (multiplier between 0 and 9),
    product integer not null,
    seconds double precision not null,
    solved boolean not null,
    set_by_tutor boolean not null,
    answer_shown boolean not null
);
create index if not exists exercises_of_pupil on exercises(pupil, ended);
create index if not exists exercises_of_class on exercises(class, ended);

create table if not exists columns (
    -- The order in which the pupil worked the columns.
    worked bigint generated always as identity,
    exercise text not null references exercises(id) on delete cascade,
    class text not null default session_user,
    position integer not null,
    kind integer not null,
    wrong_tries integer not null,
    answer_shown boolean not null,
    primary key (exercise, position)
);

create table if not exists settings (
    pupil bigint not null references pupils(id) on delete cascade,
    class text not null default session_user,
    key text not null,
    value text not null,
    primary key (pupil, key)
);

-- What the teacher sets for a class, by key: 'show answer' ('allowed' or
-- 'forbidden'), 'digits' ('free' or 1 to 4), 'multipliers' ('free' or the
-- number of a choice of the Multipliers menu).
create table if not exists class_settings (
    class text not null,
    key text not null,
    value text not null,
    primary key (class, key)
);

-- A record made by an earlier version of this file fills in the class the same way.
alter table pupils alter column class set default session_user;
alter table exercises alter column class set default session_user;
alter table columns alter column class set default session_user;
alter table settings alter column class set default session_user;

-- Nobody but the owner and the two groups reaches the tables.
revoke all on pupils, exercises, columns, settings, class_settings from public;

grant select, insert on pupils, exercises, columns, settings to brenvola_tutor;
grant update (name, last_seen) on pupils to brenvola_tutor;
grant update (value) on settings to brenvola_tutor;
grant select on class_settings to brenvola_tutor;
grant select on pupils, exercises, columns, settings to brenvola_teacher;
grant select, insert, update, delete on class_settings to brenvola_teacher;

alter table pupils enable row level security;
alter table exercises enable row level security;
alter table columns enable row level security;
alter table settings enable row level security;
alter table class_settings enable row level security;

-- A class: its own rows only, written in its own name.
drop policy if exists class_pupils on pupils;
create policy class_pupils on pupils to brenvola_tutor
    using (class = session_user)
    with check (class = session_user);

drop policy if exists class_exercises on exercises;
create policy class_exercises on exercises to brenvola_tutor
    using (class = session_user)
    with check (class = session_user
                and exists (select from pupils p where p.id = pupil and p.class = session_user));

drop policy if exists class_columns on columns;
create policy class_columns on columns to brenvola_tutor
    using (class = session_user)
    with check (class = session_user
                and exists (select from exercises e where e.id = exercise and e.class = session_user));

drop policy if exists class_settings on settings;
create policy class_settings on settings to brenvola_tutor
    using (class = session_user)
    with check (class = session_user
                and exists (select from pupils p where p.id = pupil and p.class = session_user));

drop policy if exists class_own_settings on class_settings;
create policy class_own_settings on class_settings for select to brenvola_tutor
    using (class = session_user);

-- A teacher: every row, to read; the classes' settings, to write.
drop policy if exists teacher_pupils on pupils;
create policy teacher_pupils on pupils for select to brenvola_teacher using (true);
drop policy if exists teacher_exercises on exercises;
create policy teacher_exercises on exercises for select to brenvola_teacher using (true);
drop policy if exists teacher_columns on columns;
create policy teacher_columns on columns for select to brenvola_teacher using (true);
drop policy if exists teacher_settings on settings;
create policy teacher_settings on settings for select to brenvola_teacher using (true);
drop policy if exists teacher_class_settings on class_settings;
create policy teacher_class_settings on class_settings to brenvola_teacher using (true) with check (true);
